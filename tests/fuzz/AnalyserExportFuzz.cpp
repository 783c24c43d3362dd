// Fuzz target: the text export of an outside sound analyser pasted into a
// measurement table: its measurements read and each written into a record.

#include "FuzzInput.h"

#include "tables/AnalyserExport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    std::vector<CAnalyserExport::CMeasurement> aMeasurements;
    CString sUnclearValue;
    CAnalyserExport::Read(CPastedText(CFuzzInput(pData, nSize).Text().c_str()), aMeasurements, sUnclearValue);
    for (const CAnalyserExport::CMeasurement& meas : aMeasurements) {
        NBuildData record;
        meas.CompleteRecord(record);
    }
    return 0;
}
