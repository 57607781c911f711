#pragma once

#include <vector>

struct IdData {
    int id = 0;
    float time = 0;

    bool operator==(const IdData&) const = default;
};

/// Ids with a time each, in the order in which they were added.
class IdDataList {
public:
    /// -1 when the id is absent.
    int GetIndex(int id) const;
    /// -1 when the id is absent.
    float GetTime(int id) const;

    /// An id that is present keeps its time.
    void Add(int id, float time);
    /// An empty list takes them as they are, repeated ids included.
    void Add(const std::vector<IdData>& idds);
    void Remove(int id);
    void Remove(std::vector<IdData> idds);
    /// Removes the entries from before that time.
    void RemoveAtTime(float time);
    void Clear() { list.clear(); }

    /// Those of `idds` whose ids are not in the list.
    std::vector<IdData> Compare(std::vector<IdData> idds) const;
    const std::vector<IdData>& GetList() const { return list; }
    int Count() const { return static_cast<int>(list.size()); }

private:
    std::vector<IdData> list;
};
