/*
 * Keeps entries in a plain vector and searches it from the front, so the first entry with an id is
 * the one that counts.
 */
#include "core/IdDataList.h"

#include <algorithm>

int IdDataList::GetIndex(int id) const {
    const auto found = std::ranges::find(list, id, &IdData::id);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

float IdDataList::GetTime(int id) const {
    const int index = GetIndex(id);
    return index < 0 ? -1 : list[index].time;
}

void IdDataList::Add(int id, float time) {
    if (GetIndex(id) < 0) list.push_back({id, time});
}

void IdDataList::Add(const std::vector<IdData>& idds) {
    // After this copy the loop finds every id present and adds nothing.
    if (list.empty()) list = idds;
    for (const IdData& each : idds) Add(each.id, each.time);
}

void IdDataList::Remove(int id) {
    if (const int index = GetIndex(id); index >= 0) list.erase(list.begin() + index);
}

// Taken by value, so that the list's own entries can be passed while it shrinks.
void IdDataList::Remove(std::vector<IdData> idds) {
    for (const IdData& each : idds) Remove(each.id);
}

void IdDataList::RemoveAtTime(float time) {
    // An entry at exactly `time` stays.
    std::erase_if(list, [time](const IdData& each) { return each.time < time; });
}

std::vector<IdData> IdDataList::Compare(std::vector<IdData> idds) const {
    std::erase_if(idds, [this](const IdData& each) { return GetIndex(each.id) >= 0; });
    return idds;
}
