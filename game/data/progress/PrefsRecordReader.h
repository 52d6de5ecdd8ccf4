#pragma once
// Turns a stored progress record back into the root's children and their items: each value
// deciphered, folded names and values unfolded. A record that cannot be read whole still gives
// every entry that can, and names each that cannot; but no value is ever given under another
// name than its own, so lists (or a family's items) that do not pair up give nothing of theirs.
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
        // The name and value lists differ in length: no entry was read.
        bool Misaligned = false;
    };

    // Needs the cipher key (PrefsCipher). A record without names (never saved) gives nothing.
    static Result Read(const PrefsDataPoint& record);
};

}  // namespace game
