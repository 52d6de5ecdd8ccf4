#include "game/data/progress/DataGamePrefs.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/data/progress/AnalyticsSessionData.h"
#include "game/data/progress/PrefsCipher.h"
#include "game/data/progress/PrefsRecordReader.h"
#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "platform/framework/data/ConfigComponent.h"
#include "platform/framework/data/DataComponent.h"
#include "platform/framework/data/DataNode.h"
#include "platform/framework/data/DataNodeComponent.h"
#include "platform/framework/data/SettingComponent.h"

namespace game {

namespace {

constexpr char FAMILY_MARK = '|';
constexpr char ITEM_MARK = '*';
// A progress that cannot be stored still needs a root to live under for the run.
constexpr std::string_view UNSAVED_ROOT = "UnsavedProgress";
constexpr std::size_t PROBLEMS_SHOWN = 5;

}  // namespace

void DataGamePrefs::OnLoad()
{
    std::string error;
    if (!ReadKeys(error)) {
        // Nothing is read and nothing will be written, so a stored progress stays as it is.
        GameLog::LogError("progress is neither loaded nor saved in this run: {}", error);
        m_ProgressKey = UNSAVED_ROOT;
        m_PlayerData =
            std::make_unique<PlayerDataCenter>(*GameManager::DataNode(), *GameManager::Event(), m_ProgressKey);
        InitData();
        return;
    }
    LoadPlayerPrefsDB();
    m_PlayerData = std::make_unique<PlayerDataCenter>(*GameManager::DataNode(), *GameManager::Event(), m_ProgressKey);
    m_IsLoadDataFinish = true;
    InitData();
}

bool DataGamePrefs::ReadKeys(std::string& error)
{
    const fw::ConfigComponent* config = GameManager::Config();
    const std::string progressKey = config->GetString(CONFIG_PROGRESS_KEY);
    if (!fw::DataNode::IsValidName(progressKey) || progressKey.find_first_of("|*") != std::string::npos) {
        error = fmt::format("configuration '{}' is '{}': a progress key is one node name without '.', '|' or '*'",
                            CONFIG_PROGRESS_KEY, progressKey);
        return false;
    }
    std::string cipherError;
    if (!PrefsCipher::SetKey(config->GetString(CONFIG_CIPHER_KEY), &cipherError)) {
        error = fmt::format("configuration '{}' refused: {}", CONFIG_CIPHER_KEY, cipherError);
        return false;
    }
    m_ProgressKey = progressKey;
    return true;
}

void DataGamePrefs::LoadPlayerPrefsDB()
{
    fw::SettingComponent& settings = *GameManager::Setting();
    if (!settings.HasSetting(m_ProgressKey)) {
        ConvertRuntimeDB(PrefsDataPoint(m_ProgressKey));
        settings.ConfirmContent();
        return;
    }
    StoredProgress read = ReadStored(settings.GetObject(m_ProgressKey));
    if (read.problems.empty()) {
        Apply(read.entries);
        settings.ConfirmContent();
        return;
    }
    // A damaged record makes the whole file suspect: it goes aside like an unreadable one, so the
    // next save cannot turn it into the backup, and the previous save is used instead.
    const std::string damage = fmt::format("progress record '{}' is damaged: {}", m_ProgressKey, Listed(read.problems));
    const std::string fallback =
        read.entries.empty() ? "progress starts from defaults" : "the entries that read under their own names are kept";
    const bool fromFile = settings.ContentSource() == fw::SettingComponent::Source::File;
    if (settings.SetAsideUnclean(damage, fallback)) {
        if (!settings.HasSetting(m_ProgressKey)) return;  // the previous save had no progress yet
        StoredProgress previous = ReadStored(settings.GetObject(m_ProgressKey));
        if (previous.problems.empty()) {
            Apply(previous.entries);
            return;
        }
        GameLog::LogError("the backup's progress record '{}' is damaged too ({}); progress starts from defaults",
                          m_ProgressKey, Listed(previous.problems));
        return;
    }
    // No previous save to fall back on: every value that reads under its own name is kept.
    Apply(read.entries);
    if (!fromFile) GameLog::LogError("{}; {}", damage, fallback);  // the store said nothing
}

void DataGamePrefs::ConvertRuntimeDB(const PrefsDataPoint& prefsDataPoint)
{
    if (!prefsDataPoint.NodeNames) return;  // never saved: every value reads as its default
    StoredProgress read = Read(prefsDataPoint);
    Apply(read.entries);
    if (!read.problems.empty()) {
        GameLog::LogError("progress record '{}' could not be read whole ({}); the readable entries were loaded",
                          m_ProgressKey, Listed(read.problems));
    }
}

DataGamePrefs::StoredProgress DataGamePrefs::ReadStored(const nlohmann::json& stored) const
{
    StoredProgress read;
    const auto record = PrefsDataPoint::FromJson(stored, read.problems);
    if (!record) return read;
    StoredProgress entries = Read(*record);
    read.entries = std::move(entries.entries);
    read.problems.insert(read.problems.end(), entries.problems.begin(), entries.problems.end());
    return read;
}

DataGamePrefs::StoredProgress DataGamePrefs::Read(const PrefsDataPoint& prefsDataPoint) const
{
    StoredProgress read;
    if (!prefsDataPoint.NodeNames) return read;
    PrefsRecordReader::Result result = PrefsRecordReader::Read(prefsDataPoint);
    read.problems = std::move(result.Problems);
    if (prefsDataPoint.RootName != m_ProgressKey) {
        read.problems.push_back(fmt::format("the record names its root '{}'", prefsDataPoint.RootName));
    }
    for (PrefsRecordReader::Entry& entry : result.Entries) {
        if (!fw::DataNode::IsValidName(entry.Name)) {
            read.problems.push_back(fmt::format("entry '{}' cannot name a node", entry.Name));
            continue;
        }
        std::erase_if(entry.Items, [&](const PrefsRecordReader::Item& item) {
            if (fw::DataNode::IsValidName(item.Name)) return false;
            read.problems.push_back(fmt::format("item '{}' of '{}' cannot name a node", item.Name, entry.Name));
            return true;
        });
        read.entries.push_back(std::move(entry));
    }
    return read;
}

// The record was found under our key, so it fills our root whatever it calls itself.
void DataGamePrefs::Apply(const std::vector<PrefsRecordReader::Entry>& entries)
{
    fw::DataNode* root = GameManager::DataNode()->GetOrAddNode(m_ProgressKey);
    for (const PrefsRecordReader::Entry& entry : entries) {
        fw::DataNode* child = root->GetOrAddChild(entry.Name);
        child->SetString(entry.Value);
        for (const PrefsRecordReader::Item& item : entry.Items) child->GetOrAddChild(item.Name)->SetString(item.Value);
    }
}

std::string DataGamePrefs::Listed(const std::vector<std::string>& problems)
{
    std::string listed;
    for (std::size_t i = 0; i < problems.size() && i < PROBLEMS_SHOWN; ++i) {
        if (i > 0) listed += "; ";
        listed += problems[i];
    }
    if (problems.size() > PROBLEMS_SHOWN) listed += fmt::format("; and {} more", problems.size() - PROBLEMS_SHOWN);
    return listed;
}

void DataGamePrefs::InitData() { AnalyticsSessionData::Instance().Load(); }

void DataGamePrefs::SaveDB()
{
    if (!m_IsLoadDataFinish) return;
    // The feature managers write their state first, each in its slot.
    std::vector<GameDataBase*> savers;
    for (fw::DataModule* module : GameManager::Data()->Modules()) {
        auto* manager = dynamic_cast<GameDataBase*>(module);
        if (manager != nullptr && manager->SaveOrder() != SaveSlot::None) savers.push_back(manager);
    }
    std::stable_sort(savers.begin(), savers.end(),
                     [](const GameDataBase* a, const GameDataBase* b) { return a->SaveOrder() < b->SaveOrder(); });
    for (GameDataBase* manager : savers) manager->OnSave();
    AnalyticsSessionData::Instance().Save();
    SavePlayerPrefs();
    GameManager::Setting()->Save();
}

void DataGamePrefs::SavePlayerPrefs() { ParseChildPointName(m_ProgressKey); }

void DataGamePrefs::ParseChildPointName(const std::string& nodeName)
{
    const fw::DataNode* node = GameManager::DataNode()->GetOrAddNode(nodeName);
    PrefsDataPoint record(nodeName);
    if (node != nullptr) ChangeToPrefs(node->GetAllChildren(), record);
    GameManager::Setting()->SetObject(nodeName, record.ToJson());
}

void DataGamePrefs::ChangeToPrefs(const std::vector<fw::DataNode*>& childPoint, PrefsDataPoint& data) const
{
    std::vector<std::string> names;
    std::vector<std::string> values;
    names.reserve(childPoint.size());
    values.reserve(childPoint.size());
    for (const fw::DataNode* child : childPoint) {
        std::string name = child->Name();
        std::string value = child->GetString();
        CheckRevcureDB(*child, name, value);
        names.push_back(std::move(name));
        values.push_back(PrefsCipher::Encrypt(value));
    }
    data.NodeNames = std::move(names);
    data.NodeValues = std::move(values);
}

void DataGamePrefs::CheckRevcureDB(const fw::DataNode& dataPoint, std::string& dataPointName,
                                   std::string& strData) const
{
    if (dataPoint.ChildCount() == 0) return;
    dataPointName += FAMILY_MARK;
    strData += FAMILY_MARK;
    for (std::size_t i = 0; i < dataPoint.ChildCount(); ++i) {
        const fw::DataNode* item = dataPoint.GetChild(i);
        if (i > 0) {
            dataPointName += ITEM_MARK;
            strData += ITEM_MARK;
        }
        dataPointName += item->Name();
        strData += item->GetString();
        if (item->ChildCount() > 0) {
            GameLog::LogError(
                "progress node '{}' lies deeper than the saved progress keeps; its {} children are not saved",
                item->FullName(), item->ChildCount());
        }
    }
}

}  // namespace game
