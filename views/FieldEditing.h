#pragma once
// Classes in this file: CFieldEditing, what a project window asks of its
// grid before a command reads, saves or closes the project: that the edit
// the user has open in a field ends as leaving the field would.

class CFieldEditing {
public:
    // Ends an open edit as leaving its field does: the text is stored, the
    // project recalculated where the field's rule says so and the workspace
    // marked modified; the cursor stays in the field. False, with the edit
    // still open, when the field refuses the text.
    virtual bool EndFieldEdit() = 0;

protected:
    ~CFieldEditing() = default;
};
