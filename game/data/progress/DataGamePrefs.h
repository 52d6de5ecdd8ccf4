#pragma once
// Brings the player's progress from the settings store into the data-node tree when the data
// managers load, and writes it back. The whole progress is one record under the progress key:
// one entry per child of the progress root, a family child folded with its items into one name
// and one value, every value enciphered (PrefsCipher).
//
// Both key texts come from the game's configuration (assets/config/DefaultConfig.txt). Changing
// either orphans every save made before: the record would not be found, or not be read.
#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/GameDataBase.h"
#include "game/core/ProgressSaver.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "game/data/progress/PrefsDataPoint.h"
#include "game/data/progress/PrefsRecordReader.h"

namespace fw {
class DataNode;
}

namespace game {

class DataGamePrefs : public GameDataBase, public ProgressSaver {
public:
    // Configuration keys of the progress key text and of the cipher key text.
    static constexpr std::string_view CONFIG_PROGRESS_KEY = "Progress.RecordKey";
    static constexpr std::string_view CONFIG_CIPHER_KEY = "Progress.CipherKey";

    // The progress store; none before the load.
    PlayerDataCenter* PlayerData() const { return m_PlayerData.get(); }
    bool IsLoadDataFinish() const { return m_IsLoadDataFinish; }
    // The settings key of the record and the name of the progress root node.
    const std::string& ProgressKey() const { return m_ProgressKey; }

    // Reads the record stored under the progress key and puts it into the tree. A damaged record
    // (one whose values cannot all be read under their own names) sets the settings file aside
    // and the previous save's record is used; without one, what reads under its own name.
    void LoadPlayerPrefsDB();
    // Puts a record into the tree: every entry that reads under its own name; the rest is logged.
    void ConvertRuntimeDB(const PrefsDataPoint& prefsDataPoint);
    // The analytics session record reads its counters through the store.
    void InitData();

    // Nothing before the load. Then: the feature managers write their own state into the store
    // in a fixed order, the analytics counters follow, the tree becomes the record and the
    // settings store saves itself (atomically).
    void SaveDB() override;
    void SavePlayerPrefs();
    void ParseChildPointName(const std::string& nodeName);
    void ChangeToPrefs(const std::vector<fw::DataNode*>& childPoint, PrefsDataPoint& data) const;
    // Folds a child's own children into its name and value: "name|a*b", "value|1*2". Deeper nodes
    // are not kept; each one whose children are dropped is logged.
    void CheckRevcureDB(const fw::DataNode& dataPoint, std::string& dataPointName, std::string& strData) const;

protected:
    void OnLoad() override;

private:
    // Both key texts from the configuration; false, with the reason, when either is unusable.
    bool ReadKeys(std::string& error);
    // What a stored record gives: the entries that read under their own names, and what did not.
    struct StoredProgress {
        std::vector<PrefsRecordReader::Entry> entries;
        std::vector<std::string> problems;
    };
    StoredProgress ReadStored(const nlohmann::json& stored) const;
    StoredProgress Read(const PrefsDataPoint& prefsDataPoint) const;
    void Apply(const std::vector<PrefsRecordReader::Entry>& entries);
    static std::string Listed(const std::vector<std::string>& problems);

    std::unique_ptr<PlayerDataCenter> m_PlayerData;
    bool m_IsLoadDataFinish = false;
    std::string m_ProgressKey;
};

}  // namespace game
