#pragma once
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

class LiveTarget;
class TargetableEntity;

// The live targets by entity id, in the order they were shown. Serial entity ids are negative
// and count down, so an id-sorted map would put the latest show first; the blasts, the chain and
// "the first target" all follow show order. Beside each target the registry keeps its face
// towards the target model, so the model calls into no target class.
class TargetRegistry {
public:
    using Entry = std::pair<int, TargetableEntity*>;

    // A new id goes to the end; an id already present keeps its place and takes the new target.
    template <class TTarget>
    void Add(int entityId, TTarget& target)
    {
        Put(entityId, target, target);
    }
    bool Remove(int entityId);
    void Clear();

    TargetableEntity* Find(int entityId) const;
    // The model's face of the target shown under the id; none when no target is.
    LiveTarget* FindLive(int entityId) const;
    // The target is still the one shown under its id.
    bool Holds(int entityId, const TargetableEntity* target) const;
    bool Contains(int entityId) const { return m_Index.contains(entityId); }
    std::size_t size() const { return m_Entries.size(); }
    bool empty() const { return m_Entries.empty(); }

    std::vector<Entry>::const_iterator begin() const { return m_Entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return m_Entries.end(); }
    const std::vector<Entry>& Entries() const { return m_Entries; }
    // The model's faces of the entries, in the same order.
    const std::vector<LiveTarget*>& LiveTargets() const { return m_Live; }

private:
    void Put(int entityId, TargetableEntity& target, LiveTarget& live);

    std::vector<Entry> m_Entries;
    std::vector<LiveTarget*> m_Live;
    std::unordered_map<int, std::size_t> m_Index;
};

}  // namespace game
