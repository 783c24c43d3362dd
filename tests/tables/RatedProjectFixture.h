#pragma once
// Classes in this file: CRatedProjectTest, the fixture that makes field
// airborne projects as an acoustician has them when the results are rated:
// the method, the room data, source- and receiving-room levels in every
// band, reverberation times and background noise. The timing programs make
// their projects with it, and the table window's tests check that such a
// project gets a rating.

#include "tables/TableWindowFixture.h"

#include <utility>
#include <vector>

class CRatedProjectTest : public CTableWindowTest {
protected:
    // A field airborne project (apparent sound reduction index by the ISO
    // rules) with a 50 m³ receiving room and a 10 m² partition, nSourceRoom
    // and nReceivingRoom measurements in the two level tables, three
    // reverberation times and three background-noise measurements,
    // recalculated once at the end.
    CVestolarDoc* RatedFieldAirborneProject(int nSourceRoom, int nReceivingRoom);

    // nCount measurements of every band in table nTableId, the i-th titled
    // "Pos <i+1>", and the project recalculated.
    void AddMeasurements(CVestolarDoc* pDoc, int nTableId, int nCount);

    // The single-number rating of the project's last recalculation.
    static double Rating(CVestolarDoc* pDoc);

    // The levels of every band of the table's i-th measurement, a little
    // higher for each i: the receiving room 40 dB below the source room,
    // the background noise 8 dB below the receiving room (so the
    // background correction changes the levels), reverberation times
    // around half a second.
    static std::vector<std::pair<int, double>> BandLevels(int nTableId, int i);

private:
    void FileNumberedMeasurement(CVestolarDoc* pDoc, int nTableId, int i);
};
