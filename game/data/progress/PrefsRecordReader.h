#pragma once
// Turns a stored progress record back into the root's children and their items: each value
// deciphered, folded names and values unfolded. A record that cannot be read whole still gives
// every entry that can, and names each that cannot, so nothing readable is lost.
#include <string>
#include <vector>

#include "game/data/progress/PrefsDataPoint.h"

namespace game {

class PrefsRecordReader {
public:
    struct Item {
        std::string Name;
        std::string Value;
    };
    // One child of the progress root; a family child has its items, in their stored order.
    struct Entry {
        std::string Name;
        std::string Value;
        bool IsFamily = false;
        std::vector<Item> Items;
    };
    struct Result {
        std::vector<Entry> Entries;
        // What could not be read, one text each; empty for a sound record.
        std::vector<std::string> Problems;
    };

    // Needs the cipher key (PrefsCipher). A record without names (never saved) gives nothing.
    static Result Read(const PrefsDataPoint& record);
};

}  // namespace game
