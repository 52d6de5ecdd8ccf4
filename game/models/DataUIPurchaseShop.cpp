/*
 * Runs a purchase from the tap to the granted goods. BuyProduct writes the product identifier to
 * the progress store and then calls the native side; the report comes back through OnPaySuccess or
 * OnPayFail, which strike one matching identifier off that list. A successful one goes on to
 * PurchaseSuccess, which picks the grant by product. The coin, gun, skin and everything grants end
 * by firing the success event, and the handler subscribed in OnLoad answers it by saving the
 * progress.
 */
#include "game/models/DataUIPurchaseShop.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "game/data/progress/DataGamePrefs.h"
#include "game/data/progress/DataUnlock.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "game/data/tables/DRHero.h"
#include "game/events/FlyCoinEventArgs.h"
#include "game/events/PurchaseSuccessEventArgs.h"
#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtility.h"
#include "game/models/DataInstrumen.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/GunData.h"
#include "game/models/RefitGunInfo.h"
#include "game/services/NativeBridge.h"
#include "game/services/NoAdsPurchase.h"
#include "game/services/RemoteSwitches.h"
#include "platform/framework/data/DataTableComponent.h"
#include "platform/framework/events/EventComponent.h"

namespace game {

void DataUIPurchaseShop::OnLoad()
{
    GameDataBase::OnLoad();
    // The map keeps bare row pointers, so it is emptied before the table is fetched: a reload that
    // finds no table leaves no products instead of stale pointers.
    m_Products.clear();
    fw::DataTableComponent* tables = GameManager::DataTable();
    const auto* rows = tables->GetDataTable<DRPurchaseShop>();
    if (rows == nullptr) {
        GameLog::LogError("DataUIPurchaseShop: the purchase-shop table is not loaded");
        return;
    }
    for (const DRPurchaseShop* row : rows->GetAllDataRows()) {
        // The row id is the PurchaseShopType value. If two rows share an id, the later one
        // replaces the earlier.
        m_Products.insert_or_assign(static_cast<PurchaseShopType>(row->Id()), row);
    }
    // A grant is delivered after the coins it flies, which the wallet credits on arrival: saved
    // here, the goods outlive a kill in the next frame.
    Subscribe(PurchaseSuccessEventArgs::EventId(), [](const void*, const fw::EventArgs&) {
        if (DataGamePrefs* prefs = GetDataManager<DataGamePrefs>()) prefs->SaveDB();
    });
}

bool DataUIPurchaseShop::IsHasPurchaseShop() const { return RemoteSwitches::Instance().IsPurchaseShopOn(); }

// Null for a product without a row, so callers test the result before they read from it.
const DRPurchaseShop* DataUIPurchaseShop::Row(PurchaseShopType type) const
{
    const auto it = m_Products.find(type);
    return it != m_Products.end() ? it->second : nullptr;
}

std::string DataUIPurchaseShop::GetPrice(PurchaseShopType type) const
{
    const DRPurchaseShop* row = Row(type);
    if (row == nullptr) {
        GameLog::LogError("DataUIPurchaseShop: product {} has no row", static_cast<int>(type));
        return {};
    }
    return std::string(PRICE_PREFIX) + GameUtility::DefaultText(row->Price());
}

int DataUIPurchaseShop::GetCoinCount(PurchaseShopType type) const
{
    const DRPurchaseShop* row = Row(type);
    return row != nullptr ? row->CoinCount() : 0;
}

std::vector<std::string> DataUIPurchaseShop::PendingPurchases() const
{
    const PlayerDataCenter* store = GetPlayerData();
    if (store == nullptr) return {};
    const std::string text = store->GetString(PENDING_KEY, "");
    std::vector<std::string> pending;
    if (text.empty()) return pending;
    // The last argument turns exceptions off: broken text yields a discarded value, which is not
    // an array, so damaged and wrongly shaped text both end in the branch below.
    const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    if (!list.is_array()) {
        GameLog::LogError("DataUIPurchaseShop: the purchases in progress could not be read; none are kept");
        return pending;
    }
    for (const nlohmann::json& entry : list) {
        // Entries that are not strings are skipped, because get<std::string>() would throw on
        // them.
        if (entry.is_string()) pending.push_back(entry.get<std::string>());
    }
    return pending;
}

// Replaces the whole stored list, so callers first read it with PendingPurchases, change their
// copy and pass that back.
void DataUIPurchaseShop::StorePending(const std::vector<std::string>& pending)
{
    PlayerDataCenter* store = GetPlayerData();
    if (store == nullptr) return;
    store->SetString(PENDING_KEY, pending.empty() ? std::string() : nlohmann::json(pending).dump());
    // At once: a payment may be confirmed after the app has gone.
    if (DataGamePrefs* prefs = GetDataManager<DataGamePrefs>()) prefs->SaveDB();
}

// Duplicates are kept on purpose of the count: one entry stands for one purchase started, and each
// report uses up one.
void DataUIPurchaseShop::RecordPending(const std::string& order)
{
    std::vector<std::string> pending = PendingPurchases();
    pending.push_back(order);
    StorePending(pending);
}

void DataUIPurchaseShop::BuyProduct(PurchaseShopType type)
{
    const DRPurchaseShop* row = Row(type);
    if (row == nullptr) {
        GameLog::LogError("DataUIPurchaseShop: product {} has no row; nothing is bought", static_cast<int>(type));
        return;
    }
    std::vector<std::string> pending = PendingPurchases();
    pending.push_back(row->ProductType());
    // Stored before the native call, so a report finds its entry however early it arrives.
    StorePending(pending);
    NativeBridge::Pruchase(row->Sku(), row->ProductType(), row->Price(), INAPP);
}

void DataUIPurchaseShop::OnPaySuccess(const std::string& productType)
{
    std::vector<std::string> pending = PendingPurchases();
    const auto it = std::find(pending.begin(), pending.end(), productType);
    if (it == pending.end()) {
        GameLog::LogWarning(
            "DataUIPurchaseShop: a payment for '{}' was reported, but no such purchase is in progress; "
            "nothing is granted",
            productType);
        return;
    }
    // Removes a single entry, the oldest that matches. With a, b, a in progress, a report for a
    // leaves b, a, so a second payment for a can still be granted.
    pending.erase(it);
    // The shortened list is stored before anything is granted, so the same report arriving again
    // finds no entry left for it.
    StorePending(pending);
    bool granted = false;
    // The loop does not stop at the first match: each product whose row carries this identifier is
    // granted. The flag only serves to log an identifier that no row carries.
    for (const auto& [type, row] : m_Products) {
        if (row->ProductType() != productType) continue;
        PurchaseSuccess(type);
        granted = true;
    }
    if (!granted) GameLog::LogError("DataUIPurchaseShop: no product is sold as '{}'", productType);
}

// Grants nothing and strikes off one entry, so a later success report for the same identifier
// counts only if another purchase of it is still in progress.
void DataUIPurchaseShop::OnPayFail(const std::string& productType)
{
    std::vector<std::string> pending = PendingPurchases();
    const auto it = std::find(pending.begin(), pending.end(), productType);
    if (it == pending.end()) {
        GameLog::LogWarning(
            "DataUIPurchaseShop: a failed payment for '{}' was reported, but no such purchase is in "
            "progress",
            productType);
        return;
    }
    pending.erase(it);
    StorePending(pending);
}

void DataUIPurchaseShop::Fire(PurchaseShopType type)
{
    GameManager::Event()->Fire(this, PurchaseSuccessEventArgs::Create(type));
}

// Grants at once without consulting the purchases in progress; the caller must have made that
// check, as OnPaySuccess does.
void DataUIPurchaseShop::PurchaseSuccess(PurchaseShopType type)
{
    switch (type) {
    case PurchaseShopType::SmallCoinGift:
    case PurchaseShopType::MiddleCoinGift:
    case PurchaseShopType::BigCoinGift: BuyCoinPriceSuccess(type); break;
    case PurchaseShopType::UnlockAllGun: BuyAllGunSuccess(); break;
    case PurchaseShopType::UnlockAllSkin: BuyAllHeroSkinSuccess(); break;
    case PurchaseShopType::BuyEverything: BuyEverythingSuccess(); break;
    // NoAdsPurchase handles this grant by itself; unlike the other products, no success event is
    // fired from this class.
    case PurchaseShopType::NoADS: NoAdsPurchase::OnPurchaseSuccess(); break;
    case PurchaseShopType::None: break;
    }
}

void DataUIPurchaseShop::BuyCoinPriceSuccess(PurchaseShopType type)
{
    // The fly-coin effect credits the coins as they arrive.
    GameManager::Event()->Fire(this,
                               FlyCoinEventArgs::Create(GetCoinCount(type), eng::Vec3(0.0f), COIN_BATCH_KEY, nullptr));
    // Fired after the coin event because the success handler saves the progress: in the opposite
    // order the save could miss the coins.
    Fire(type);
}

void DataUIPurchaseShop::BuyAllGunSuccess()
{
    UnlockAllGun();
    Fire(PurchaseShopType::UnlockAllGun);
}

void DataUIPurchaseShop::BuyAllHeroSkinSuccess()
{
    UnlockAllHero();
    Fire(PurchaseShopType::UnlockAllSkin);
}

// Both unlocks come before the single event, so the save it triggers covers guns and heroes
// together.
void DataUIPurchaseShop::BuyEverythingSuccess()
{
    UnlockAllGun();
    UnlockAllHero();
    Fire(PurchaseShopType::BuyEverything);
}

void DataUIPurchaseShop::UnlockAllGun()
{
    const DataInstrumen* catalogue = GetDataManager<DataInstrumen>();
    DataUnlock* unlock = GetDataManager<DataUnlock>();
    if (catalogue == nullptr || unlock == nullptr) return;
    for (const GunData* gun : catalogue->GetAllGunData()) {
        // Guns already unlocked are passed over, so SetGunUnlock is called only for those this
        // purchase adds.
        if (!gun->GetRefitGunInfo().IsGunUnlocked()) unlock->SetGunUnlock(gun->GetGunId());
    }
}

void DataUIPurchaseShop::UnlockAllHero()
{
    DataUnlock* unlock = GetDataManager<DataUnlock>();
    fw::DataTableComponent* tables = GameManager::DataTable();
    const auto* heroes = tables->GetDataTable<DRHero>();
    if (unlock == nullptr || heroes == nullptr) {
        GameLog::LogError("DataUIPurchaseShop: no heroes to unlock");
        return;
    }
    // Goes through the whole table without asking which heroes are already unlocked, unlike the
    // gun loop.
    for (const DRHero* row : heroes->GetAllDataRows()) unlock->SetHeroUnlock(row->Id());
}

}  // namespace game
