/*
 * Keeps the process-wide table of hostable commands in two containers: a vector that gives each
 * command its number and a map that finds its descriptor by id. Register and Clear change both
 * together, so each id in the vector has a map entry. SaveState and LoadState walk one record
 * layout, in which a control's own state directly follows its descriptor's fields.
 */
#include "CTKCustomButtonRegistry.h"

#include "CArchive.h"
#include "CTKHostedControl.h"

#include <algorithm>
#include <utility>

std::vector<UINT>& CTKCustomButtonRegistry::Commands()
{
    static std::vector<UINT> s_commands;
    return s_commands;
}

std::map<UINT, KTCUSTOMBUTTONDESCRIPTOR>& CTKCustomButtonRegistry::Descriptors()
{
    static std::map<UINT, KTCUSTOMBUTTONDESCRIPTOR> s_descriptors;
    return s_descriptors;
}

int CTKCustomButtonRegistry::Register(const KTCUSTOMBUTTONDESCRIPTOR& descriptor)
{
    std::vector<UINT>& commands = Commands();
    // The map sorts by id, so it can't give the number: registering 500 and then 300 returns 0 and
    // 1, and 500 again returns 0 with its map entry overwritten.
    Descriptors()[descriptor.nID] = descriptor;
    auto it = std::find(commands.begin(), commands.end(), descriptor.nID);
    if (it != commands.end())
        return static_cast<int>(it - commands.begin());
    commands.push_back(descriptor.nID);
    return static_cast<int>(commands.size()) - 1;
}

CTKCustomButtonRegistry::CStateFlags& CTKCustomButtonRegistry::StateFlags()
{
    static CStateFlags s_flags;
    return s_flags;
}

void CTKCustomButtonRegistry::Clear()
{
    Commands().clear();
    Descriptors().clear();
    StateFlags() = CStateFlags();
}

int CTKCustomButtonRegistry::GetCount()
{
    return static_cast<int>(Commands().size());
}

UINT CTKCustomButtonRegistry::GetCommand(int nDescriptor)
{
    if (nDescriptor < 0 || nDescriptor >= GetCount())
        return 0;
    return Commands()[static_cast<size_t>(nDescriptor)];
}

KTCUSTOMBUTTONDESCRIPTOR* CTKCustomButtonRegistry::Find(UINT nID)
{
    auto it = Descriptors().find(nID);
    // The pointer leads into a map node: later registrations leave it valid, Clear does not.
    return it != Descriptors().end() ? &it->second : nullptr;
}

// In the registered map's order; the command id is the record's key. A
// command registered without a control has no state to store.
void CTKCustomButtonRegistry::SaveState(CArchive& ar)
{
    // Collected first because the count precedes the records and must leave out the commands
    // without a control.
    std::vector<std::pair<UINT, KTCUSTOMBUTTONDESCRIPTOR*>> stored;
    for (auto& entry : Descriptors())
        if (entry.second.pControl != nullptr)
            stored.emplace_back(entry.first, &entry.second);
    ar << static_cast<DWORD>(stored.size());
    for (const auto& entry : stored) {
        KTCUSTOMBUTTONDESCRIPTOR& descriptor = *entry.second;
        ar << static_cast<DWORD>(entry.first) << static_cast<DWORD>(descriptor.nWidth)
           << static_cast<DWORD>(descriptor.nHeight) << static_cast<DWORD>(descriptor.nShowMask)
           << static_cast<DWORD>(descriptor.nImage);
        descriptor.pControl->SaveState(ar);
    }
}

// A record takes effect only once its control has read its own state; one
// that ends early leaves its descriptor as it was.
void CTKCustomButtonRegistry::LoadState(CArchive& ar)
{
    DWORD nCount = 0;
    ar >> nCount;
    for (DWORD i = 0; i < nCount; ++i) {
        UINT nID = 0;
        ar >> nID;
        KTCUSTOMBUTTONDESCRIPTOR* pRegistered = Find(nID);
        if (pRegistered == nullptr || pRegistered->pControl == nullptr)
            return;
        // The copy brings along the control pointer and whatever else the record doesn't hold; the
        // reads below must keep SaveState's order.
        KTCUSTOMBUTTONDESCRIPTOR descriptor = *pRegistered;
        ar >> descriptor.nWidth >> descriptor.nHeight >> descriptor.nShowMask >> descriptor.nImage;
        descriptor.pControl->LoadState(ar);
        *pRegistered = descriptor;
    }
}
