// Tests of CMruReportInfoList: the recently used methods through an in-memory
// profile.

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "newproject/MruReportInfoList.h"

namespace
{

// The profile as the application keeps it: integers by section and entry, and
// one descriptor per section. A section never written reads back as the
// descriptor store gives it, with "?" for every method text.
class CMemoryMruStore : public CMruStore
{
public:
    int GetProfileInt(LPCTSTR szSection, LPCTSTR szEntry, int nDefault) override
    {
        // The braces build std::string keys, so sections and entries are compared by content and
        // not by pointer.
        const auto it = m_ints.find({szSection, szEntry});
        return it == m_ints.end() ? nDefault : it->second;
    }

    BOOL WriteProfileInt(LPCTSTR szSection, LPCTSTR szEntry, int nValue) override
    {
        m_ints[{szSection, szEntry}] = nValue;
        return TRUE;
    }

    // A section that was never written gives tree title "?". At one character it is too short for
    // the rule in Load of more than three, so such an entry is skipped.
    void LoadReportInfo(const CString& sSection, CReportInfo& info) override
    {
        const auto it = m_sections.find(static_cast<LPCTSTR>(sSection));
        if (it != m_sections.end())
        {
            info = it->second;
            return;
        }
        info.m_sTitle = info.m_sSubTitle = info.m_sIndexStr = info.m_sSubscript = "?";
        info.m_sGraphTitle = info.m_sTreeTitle = info.m_sTemplateFileName = "?";
    }

    void SaveReportInfo(const CString& sSection, const CReportInfo& info) override
    {
        m_sections[static_cast<LPCTSTR>(sSection)] = info;
        // Logs each save as it happens, because the map sorts its keys and cannot show the order
        // of the calls.
        m_savedOrder.push_back(static_cast<LPCTSTR>(sSection));
    }

    std::map<std::pair<std::string, std::string>, int> m_ints;
    std::map<std::string, CReportInfo> m_sections;
    std::vector<std::string> m_savedOrder;
};

// Takes the whole tree title, for the entries whose length matters; Method adds the prefix that
// makes a title long enough to load.
CReportInfo WithTreeTitle(const std::string& sTreeTitle)
{
    CReportInfo info(true);
    info.m_bField = true;
    info.m_sTreeTitle = sTreeTitle.c_str();
    info.m_sGraphTitle = "Graph title";
    return info;
}

// Methods named by a letter: their tree titles are "Method A", "Method B", ...
const std::string kMethodPrefix = "Method ";

CReportInfo Method(LPCTSTR szLetter)
{
    return WithTreeTitle(kMethodPrefix + szLetter);
}

std::vector<CReportInfo> Methods(const std::string& sTitles)
{
    std::vector<CReportInfo> methods;
    // Each character becomes one method, so "" gives an empty list. The one-character std::string
    // supplies the terminating zero that Method needs.
    for (char ch : sTitles)
        methods.push_back(Method(std::string(1, ch).c_str()));
    return methods;
}

// The letters of the methods in order; any other tree title in brackets.
std::string TreeTitles(const CMruReportInfoList& list)
{
    std::string sTitles;
    for (const CReportInfo& info : list.GetEntries()) {
        const std::string sTitle = static_cast<LPCTSTR>(info.m_sTreeTitle);
        // rfind from position 0 can match only at the start, so this tests for the prefix. "Method
        // A" gives "A", and "ISO1" gives "[ISO1]".
        sTitles += sTitle.rfind(kMethodPrefix, 0) == 0 ? sTitle.substr(kMethodPrefix.size()) : "[" + sTitle + "]";
    }
    return sTitles;
}

const std::pair<std::string, std::string> kMaxKey = {"Settings", "nMaxMruRepInfo"};

} // namespace

TEST(MruReportInfoList, NamesTheSectionOfEachEntryBelowMruReportInfo)
{
    EXPECT_STREQ(CMruReportInfoList::GetSectionName(0), "MRU ReportInfo\\MRU #0");
    EXPECT_STREQ(CMruReportInfoList::GetSectionName(5), "MRU ReportInfo\\MRU #5");
    EXPECT_STREQ(CMruReportInfoList::GetSectionName(12), "MRU ReportInfo\\MRU #12");
}

TEST(MruReportInfoList, PutsTheChosenMethodFirstAndKeepsTheOrderOfTheOthers)
{
    // The results match a check after each old entry, whether it was added or skipped. With
    // maximum 3, G takes A and B and stops. With maximum 1, choosing A skips the old A, finds one
    // entry and stops; choosing B adds A first, so the list holds two, the check no longer
    // matches, and C and D follow.
    const struct
    {
        const char* szOld;
        const char* szChosen;
        int nMax;  // 0: no value in the profile
        const char* szNew;
    } rows[] = {
        {"", "G", 6, "G"},
        {"ABCDEF", "G", 6, "GABCDE"},
        {"ABCDEF", "D", 6, "DABCEF"},
        {"ABCDEF", "A", 6, "ABCDEF"},
        {"ABCDEF", "G", 0, "GABCDE"},
        {"ABC", "B", 6, "BAC"},
        {"ABCDEF", "G", 3, "GAB"},
        // The walk stops only when the list holds exactly the maximum.
        {"ABCDEF", "G", -1, "GABCDEF"},
        {"ABCD", "A", 1, "A"},
        {"ABCD", "B", 1, "BACD"},
        // No more than the six the dialog shows, whatever the profile says.
        {"ABCDEFG", "H", 8, "HABCDE"},
        {"ABCDEFG", "H", INT_MAX, "HABCDE"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(std::string(row.szOld) + " + " + row.szChosen);
        CMemoryMruStore store;
        if (row.nMax != 0)
            store.m_ints[kMaxKey] = row.nMax;
        CMruReportInfoList list;
        list.SetEntries(Methods(row.szOld));
        list.PutFirst(Method(row.szChosen), store);
        EXPECT_EQ(TreeTitles(list), row.szNew);
        // PutFirst writes 6 to the profile whatever maximum it read. If it wrote nothing for an
        // absent value, operator[] would create a 0 here and the check would fail.
        EXPECT_EQ(store.m_ints[kMaxKey], 6);
    }
}

TEST(MruReportInfoList, KeepsTheChosenCopyOfAMethodUsedBefore)
{
    CMemoryMruStore store;
    CMruReportInfoList list;
    list.SetEntries(Methods("AB"));
    CReportInfo chosen = Method("B");
    // Marks the chosen copy, so the test can tell it from the old entry with the same tree title.
    chosen.m_nCoincidenceFreq = 3;
    list.PutFirst(chosen, store);
    ASSERT_EQ(TreeTitles(list), "BA");
    EXPECT_EQ(list.GetEntries()[0].m_nCoincidenceFreq, 3);
}

TEST(MruReportInfoList, TellsTreeTitlesApartByCase)
{
    CMemoryMruStore store;
    CMruReportInfoList list;
    list.SetEntries(Methods("ab"));
    list.PutFirst(Method("A"), store);
    // "Method A" and "Method a" are different methods, so nothing is removed and the list grows to
    // three.
    EXPECT_EQ(TreeTitles(list), "Aab");
}

// The maximum limits the sections read, not the entries accepted. By default sections 0 to 5 are
// read, "ISO" is dropped for its three characters and G in section 6 is not reached. With maximum
// 3 the dropped "ISO" uses up the third place, so D is not loaded.
TEST(MruReportInfoList, LoadsUpToTheMaximumAndOnlyEntriesWithATreeTitleOfMoreThanThreeCharacters)
{
    const struct
    {
        const char* szCase;
        int nMax;  // 0: no value in the profile
        const char* szLoaded;
    } rows[] = {
        {"default maximum", 0, "ABD[ISO1]F"},
        {"maximum 3", 3, "AB"},
        {"maximum 8, beyond what the dialog shows", 8, "ABD[ISO1]F"},
        {"maximum at the integer limit", INT_MAX, "ABD[ISO1]F"},
        {"negative maximum", -5, ""},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.szCase);
        CMemoryMruStore store;
        if (row.nMax != 0)
            store.m_ints[kMaxKey] = row.nMax;
        // Shows that an empty graph title does not keep an entry out; the tree title alone
        // decides.
        CReportInfo noGraphTitle = Method("F");
        noGraphTitle.m_sGraphTitle.Empty();
        const std::vector<CReportInfo> stored = {Method("A"), Method("B"), WithTreeTitle("ISO"), Method("D"),
                                                 WithTreeTitle("ISO1"), noGraphTitle, Method("G")};
        for (size_t i = 0; i < stored.size(); i++)
            store.m_sections[static_cast<LPCTSTR>(CMruReportInfoList::GetSectionName(static_cast<int>(i)))] = stored[i];
        CMruReportInfoList list;
        // Entries from before must not survive Load, even with a negative maximum, where nothing
        // is read and the list ends up empty.
        list.SetEntries(Methods("XYZ"));
        list.Load(store);
        EXPECT_EQ(TreeTitles(list), row.szLoaded);
    }
}

TEST(MruReportInfoList, SkipsSectionsThatWereNeverWritten)
{
    CMemoryMruStore store;
    // Sections 0 and 1 stay unwritten, so the load has to pass over them and not end at the first
    // gap.
    store.m_sections["MRU ReportInfo\\MRU #2"] = Method("C");
    CMruReportInfoList list;
    list.Load(store);
    EXPECT_EQ(TreeTitles(list), "C");
}

TEST(MruReportInfoList, SavesEveryEntryInOrderAndLeavesTheMaximumAlone)
{
    CMemoryMruStore store;
    CMruReportInfoList list;
    // Eight entries, two more than PutFirst keeps by default, show that Save itself does not cut
    // the list.
    list.SetEntries(Methods("ABCDEFGH"));
    list.Save(store);
    const std::vector<std::string> sections = {
        "MRU ReportInfo\\MRU #0", "MRU ReportInfo\\MRU #1", "MRU ReportInfo\\MRU #2", "MRU ReportInfo\\MRU #3",
        "MRU ReportInfo\\MRU #4", "MRU ReportInfo\\MRU #5", "MRU ReportInfo\\MRU #6", "MRU ReportInfo\\MRU #7"};
    EXPECT_EQ(store.m_savedOrder, sections);
    // Uses count, because operator[] would create the key that must be absent.
    EXPECT_EQ(store.m_ints.count(kMaxKey), 0u);
}

TEST(MruReportInfoList, SurvivesARestart)
{
    CMemoryMruStore store;
    CMruReportInfoList before;
    before.Load(store);
    // The list goes from A to BA, then CBA, and choosing A again moves it to the front: ACB.
    for (const char* szChosen : {"A", "B", "C", "A"})
        before.PutFirst(Method(szChosen), store);
    before.Save(store);

    // A fresh list shares only the store with the first one, so the order it shows must have come
    // through the saved sections.
    CMruReportInfoList after;
    after.Load(store);
    EXPECT_EQ(TreeTitles(after), "ACB");
}
