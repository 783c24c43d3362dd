#pragma once
// Classes in this file: CSharedReportTextsListener, a window that shows the
// report texts the settings hold for every project alike (the company, the
// receiving filter): told when one of them changes, it shows the new text.

class CSharedReportTextsListener {
public:
    virtual void OnSharedReportTextsChanged() = 0;

protected:
    ~CSharedReportTextsListener() = default;
};
