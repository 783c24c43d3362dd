#pragma once
// Classes in this file: CProjectFilePair, one project of this window and
// the file under its number in the workspace's folder, as a save onto the
// workspace's own file finds them under the hold of its journal, and what
// the save does with the two. CWorkspace gathers the facts from the disk
// and from what it last read or wrote; the decision is made here, apart
// from any file.

class CProjectFilePair {
public:
// What lies under the project's number.
    enum class File {
        none,            // no file, and none this window knew there
        deletedElsewhere,  // no file where this window knew one, and the workspace file no longer lists it
        known,           // the file this window last read or wrote there
        thisProject,     // a version of this very project another program saved
        anotherProject,  // a file of another project, or a damaged one
        busy,            // a file that cannot be opened: it may hold any project
    };
// What the save does with the project.
    enum class Action {
        keep,            // nothing: the file holds the project as it is here
        write,           // the project into its file
        writeElsewhere,  // the project under a free number; the file stays
        writeAsCopy,     // both versions stay: this one a project of its own, under a free number
        takeTheirs,      // nothing; this window takes the version on disk afterwards
        dropHere,        // nothing, nor listed; this window closes the project afterwards
        stop,            // nothing at all: the save cannot tell whose file it is
    };

    CProjectFilePair(File eFile, bool bChangedHere, bool bReplacementAgreed);

    Action Decide() const;
// What the question before the save names the file as
    bool IsChangedInBoth() const;
    bool IsAnotherProjectsFile() const;
    bool IsDeletedElsewhere() const;

private:
    File m_eFile;
    bool m_bChangedHere;
    bool m_bReplacementAgreed;
};
