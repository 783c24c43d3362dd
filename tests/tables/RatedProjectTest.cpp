// The projects the timing programs time are rated as a user's are: the
// calculation gets to its rating, so a timing measures the rating's work.

#include "RatedProjectFixture.h"

namespace {

struct CRatedProjectCase {
    const char* pszName;
    int nSourceRoom;
    int nReceivingRoom;
    int nReceivingRoomLater;  // filed afterwards, as a paste files them
};

} // namespace

TEST_F(CRatedProjectTest, TimingProjectsHaveARating)
{
    const CRatedProjectCase cases[] = {
        {"both level tables filled", 50, 50, 0},
        {"a few measurements in each", 3, 3, 0},
        {"receiving room filled later", 50, 0, 50},
    };
    for (const CRatedProjectCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CVestolarDoc* pDoc = RatedFieldAirborneProject(c.nSourceRoom, c.nReceivingRoom);
        AddMeasurements(pDoc, 123, c.nReceivingRoomLater);
        const double dRating = Rating(pDoc);
        EXPECT_GT(dRating, 20.0);
        EXPECT_LT(dRating, 80.0);
        pDoc->OnCloseDocument();
        PumpMessages();
    }
}
