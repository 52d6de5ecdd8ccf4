#pragma once
// DRPurchaseShop: an in-app product, keyed by its PurchaseShopType. Text layout B; 4 properties.
#include <string>

#include "game/data/tables/DataRow.h"

namespace game {

class DRPurchaseShop final : public DataRow<DRPurchaseShop, TextLayout::B> {
public:
    const std::string& ProductType() const { return m_ProductType; }
    const std::string& Sku() const { return m_Sku; }
    float Price() const { return m_Price; }
    int CoinCount() const { return m_CoinCount; }

private:
    friend class DataRow<DRPurchaseShop, TextLayout::B>;

    // Every property in column order: the text columns from the layout's first property column
    // on, and the binary fields after the id.
    template <class Row, class Visitor>
    static void Columns(Row& row, Visitor& visit)
    {
        visit(row.m_ProductType);
        visit(row.m_Sku);
        visit(row.m_Price);
        visit(row.m_CoinCount);
    }

    std::string m_ProductType;
    std::string m_Sku;
    float m_Price = 0.0f;
    int m_CoinCount = 0;
};

}  // namespace game
