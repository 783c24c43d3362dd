#include "ProjectFilePair.h"

// bChangedHere: the user changed the project since this window read or
// wrote its file; bReplacementAgreed: the user said Yes to replacing that
// very version of the file.
CProjectFilePair::CProjectFilePair(File eFile, bool bChangedHere, bool bReplacementAgreed)
    : m_eFile(eFile), m_bChangedHere(bChangedHere), m_bReplacementAgreed(bReplacementAgreed)
{
}

// The file is this window's while it is the one this window last read or
// wrote, or there is none: the project is written when the user changed it,
// or its file is missing. Another program's version of the project stays
// where the user did not change it here; one changed here goes over it only
// where the user agreed to replace that very version, else both stay and
// the user chooses. A project another program deleted (and dropped from the
// workspace file) stays deleted where the user did not change it here; one
// changed here is saved again, which the question says. A file of another
// project keeps its place. A file that cannot be opened may hold this very
// project: the save stops rather than write a second file of it.
CProjectFilePair::Action CProjectFilePair::Decide() const
{
    switch (m_eFile) {
    case File::none:
        return Action::write;
    case File::known:
        return m_bChangedHere ? Action::write : Action::keep;
    case File::deletedElsewhere:
        return m_bChangedHere ? Action::write : Action::dropHere;
    case File::thisProject:
        if (!m_bChangedHere)
            return Action::takeTheirs;
        return m_bReplacementAgreed ? Action::write : Action::writeAsCopy;
    case File::anotherProject:
        return Action::writeElsewhere;
    case File::busy:
        return Action::stop;
    }
    return Action::stop;
}

// A project the user changed here whose file another program saved with a
// version of it: Yes to the question replaces that version.
bool CProjectFilePair::IsChangedInBoth() const
{
    return m_eFile == File::thisProject && m_bChangedHere;
}

// The file under the number is another project's, which this window does
// not hold; a busy file is not: it may be this window's own.
bool CProjectFilePair::IsAnotherProjectsFile() const
{
    return m_eFile == File::anotherProject;
}

// The other program deleted the project: Yes to the question closes it here
// too, or saves it again where it was changed here.
bool CProjectFilePair::IsDeletedElsewhere() const
{
    return m_eFile == File::deletedElsewhere;
}
