// The memory an open project takes, beside the size of its file: a project
// as the workspace timing writes it (a field airborne project, the sample
// survey file dropped on four of its table groups), saved, then read and
// recalculated as a workspace's open does. Every heap block of this program
// is counted (operator new and delete replaced), and the heap the project
// takes is split by what its steps add: the empty project, the records read
// from the file, the results of the recalculation.

#include "SurveyProject.h"

#include "model/ProjectFile.h"
#include "tools/fixtures/CFixtureFolder.h"
#include "tools/fixtures/CSampleFiles.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

namespace {

// The heap this program holds: bytes as the allocator hands them out (with
// its rounding, without its headers), and blocks.
long long g_nHeapBytes = 0;
long long g_nHeapBlocks = 0;

void* CountedAllocation(std::size_t nBytes)
{
    void* p = std::malloc(nBytes == 0 ? 1 : nBytes);
    if (p == nullptr)
        throw std::bad_alloc();
    g_nHeapBytes += static_cast<long long>(malloc_usable_size(p));
    ++g_nHeapBlocks;
    return p;
}

void CountedRelease(void* p)
{
    if (p == nullptr)
        return;
    g_nHeapBytes -= static_cast<long long>(malloc_usable_size(p));
    --g_nHeapBlocks;
    std::free(p);
}

} // namespace

void* operator new(std::size_t nBytes) { return CountedAllocation(nBytes); }
void* operator new[](std::size_t nBytes) { return CountedAllocation(nBytes); }
void operator delete(void* p) noexcept { CountedRelease(p); }
void operator delete[](void* p) noexcept { CountedRelease(p); }
void operator delete(void* p, std::size_t) noexcept { CountedRelease(p); }
void operator delete[](void* p, std::size_t) noexcept { CountedRelease(p); }

namespace {

struct CHeapMark {
    long long nBytes = g_nHeapBytes;
    long long nBlocks = g_nHeapBlocks;
};

// The project file the workspace timing writes for its first hall; its
// size in bytes, 0 when the survey did not import.
long long WriteSurveyProject(const CFixtureFolder& folder, const std::string& sProjectPath)
{
    if (!CSampleFiles::WriteAll(folder.Path()))
        return 0;
    CProjectDoc project;
    project.m_ReportInfo = FieldAirborneMethod();
    project.m_sName = "Hall 1";
    project.m_ReportInfo.m_sTreeTitle = project.m_sName + " - " + project.m_ReportInfo.m_sTreeTitle;
    if (!ImportSurveyInto(project, folder.PathOf(kSurveyFile).c_str()))
        return 0;
    CProjectFile::Save(project, sProjectPath.c_str());
    FILE* pFile = std::fopen(sProjectPath.c_str(), "rb");
    if (pFile == nullptr)
        return 0;
    std::fseek(pFile, 0, SEEK_END);
    const long nBytes = std::ftell(pFile);
    std::fclose(pFile);
    return nBytes;
}

void BM_OpenProjectMemory(benchmark::State& state)
{
    CFixtureFolder folder;
    const std::string sProjectPath = folder.PathOf("project.001");
    const long long nFileBytes = WriteSurveyProject(folder, sProjectPath);
    if (nFileBytes == 0) {
        state.SkipWithError("the survey did not import");
        return;
    }
    long long nEmpty = 0, nRecords = 0, nResults = 0, nBlocks = 0;
    for (auto _ : state) {
        const CHeapMark start;
        auto pProject = std::make_unique<CProjectDoc>(CProjectDoc::ToBeRead{});
        const CHeapMark empty;
        CProjectFile::Load(*pProject, sProjectPath.c_str());
        const CHeapMark read;
        pProject->Recalculate(0);
        const CHeapMark recalculated;
        nEmpty = empty.nBytes - start.nBytes;
        nRecords = read.nBytes - empty.nBytes;
        nResults = recalculated.nBytes - read.nBytes;
        nBlocks = recalculated.nBlocks - start.nBlocks;
    }
    const long long nProject = nEmpty + nRecords + nResults;
    state.counters["file bytes"] = static_cast<double>(nFileBytes);
    state.counters["empty project"] = static_cast<double>(nEmpty);
    state.counters["records"] = static_cast<double>(nRecords);
    state.counters["results"] = static_cast<double>(nResults);
    state.counters["heap blocks"] = static_cast<double>(nBlocks);
    state.counters["times file"] = static_cast<double>(nProject) / static_cast<double>(nFileBytes);
    state.counters["a record"] = static_cast<double>(sizeof(NBuildData));
    state.counters["a spectrum"] = static_cast<double>(sizeof(NSpectrum));
    state.counters["a calculation"] = static_cast<double>(sizeof(CCalc));
    state.counters["a project"] = static_cast<double>(sizeof(CProjectDoc));
}
BENCHMARK(BM_OpenProjectMemory)->Unit(benchmark::kMillisecond);

} // namespace
