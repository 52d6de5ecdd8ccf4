#pragma once
// Loads every data table, the default configuration and the level layouts of every scene kind,
// all requested at once on entry. Each frame it checks whether all have arrived; the frame they
// have, it has the data managers load, hands the layouts to the scene model, runs the daily
// refresh, starts the sign-in check, hands the ad and analytics values on and goes to the menu.
// A request that fails leaves the procedure waiting, with the error log as the only report.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/models/DataScene.h"
#include "game/models/LevelLayoutText.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/framework/procedure/ProcedureBase.h"

namespace fw {
class LoadDataTableSuccessEventArgs;
class LoadDataTableFailureEventArgs;
class LoadConfigSuccessEventArgs;
class LoadConfigFailureEventArgs;
class LoadDictionarySuccessEventArgs;
class LoadDictionaryFailureEventArgs;
}  // namespace fw

namespace game {

class ProcedurePreload : public fw::ProcedureBase {
public:
    // The default configuration and the keys of the six values it carries for the platform
    // services: a common prefix, then each value's own suffix.
    static constexpr std::string_view DEFAULT_CONFIG = "DefaultConfig";
    static constexpr std::string_view SDK_CONFIG_PREFIX = "Sdk.";
    struct SdkParam {
        std::string_view ConfigSuffix;
        std::string_view NodePath;
    };
    static const std::vector<SdkParam>& SdkParams();
    // Data-node paths of the two analytics values.
    static constexpr std::string_view ANALYTICS_APP_KEY_NODE = "Analytics.AppKey";
    static constexpr std::string_view ANALYTICS_CHANNEL_NODE = "Analytics.Channel";
    // Seconds of game time after the preload before the sign-in check runs.
    static constexpr float SIGN_IN_CHECK_DELAY = 0.3f;

    // The layouts of one layout asset, entry i from line i, with what could not be read.
    static LevelLayoutText::ReadResult ReadLevelData(std::string_view text);

    // Asset name -> arrived. Complete when every entry is true.
    const std::map<std::string, bool, std::less<>>& LoadFinishFlags() const { return m_LoadFinishFlag; }
    const DataScene::LevelDataByKind& LevelDataDic() const { return m_LevelDataDic; }

protected:
    void OnEnter(fw::ProcedureOwner& owner) override;
    void OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(fw::ProcedureOwner& owner, bool isShutdown) override;

private:
    void PreloadRes();
    void LoadDataTableConfig(std::string_view tableName);
    void LoadDefaultConfig(std::string_view configName);
    void LoadLevelData();
    void LoadDataTableCallBack(const fw::LoadDataTableSuccessEventArgs& e);
    void OnLoadDataTableConfigSuccess(const fw::LoadDataTableSuccessEventArgs& e);
    void OnLoadDataTableConfigFailure(const fw::LoadDataTableFailureEventArgs& e);
    void OnLoadDefaultConfigSuccess(const fw::LoadConfigSuccessEventArgs& e);
    void OnLoadDefaultConfigFailure(const fw::LoadConfigFailureEventArgs& e);
    void OnLoadLanguageDataTableConfigSuccess(const fw::LoadDictionarySuccessEventArgs& e);
    void OnLoadLanguageDataTableConfigFailure(const fw::LoadDictionaryFailureEventArgs& e);
    void SetSdkParams();
    void InitSDK();
    void SetFlag(std::string_view assetName);

    std::map<std::string, bool, std::less<>> m_LoadFinishFlag;
    DataScene::LevelDataByKind m_LevelDataDic;
    std::vector<fw::SubscriptionId> m_Subscriptions;
};

}  // namespace game
