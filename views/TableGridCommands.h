#pragma once
// Classes in this file: CTableGridCommands, the table commands a project
// window hands to its table grid (measurement and multiplot tables): delete
// the selected measurements, copy and paste, and whether whole measurements
// are selected through their headings.

class CTableGridCommands {
public:
    virtual int DeleteMeasurement() = 0;
    virtual int PasteText() = 0;
    virtual int CopySelection() = 0;
    virtual bool HasSelectedMeasurements() const = 0;

protected:
    ~CTableGridCommands() = default;
};
