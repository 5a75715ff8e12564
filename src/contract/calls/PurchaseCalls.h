#pragma once

#include "foundation/json/Record.h"
#include "model/databases/store/CatalogItem.h"

#include <string>
#include <vector>

// The calls that list the store's items, and the three steps of a purchase in virtual currency.

namespace contract
{

struct GetCatalogItemsRequest
{
    std::string CatalogVersion;

    RECORD(GetCatalogItemsRequest, CatalogVersion);
};

struct GetCatalogItemsResult
{
    std::vector<model::CatalogItem> Catalog;

    RECORD(GetCatalogItemsResult, Catalog);
};

struct GetStoreItemsRequest
{
    std::string CatalogVersion;
    std::string StoreId;

    RECORD(GetStoreItemsRequest, CatalogVersion, StoreId);
};

/// An item at the prices of one store or order.
struct StoreItem
{
    std::string ItemId;
    model::CurrencyAmounts VirtualCurrencyPrices;

    RECORD(StoreItem, ItemId, VirtualCurrencyPrices);
};

struct GetStoreItemsResult
{
    std::vector<StoreItem> Store;

    RECORD(GetStoreItemsResult, Store);
};

struct ItemPurchaseRequest
{
    std::string ItemId;
    int Quantity = 1;

    RECORD(ItemPurchaseRequest, ItemId, Quantity);
};

struct StartPurchaseRequest
{
    std::string CatalogVersion;
    /// Empty for the catalogue's own prices.
    std::string StoreId;
    std::vector<ItemPurchaseRequest> Items;

    RECORD(StartPurchaseRequest, CatalogVersion, StoreId, Items);
};

struct StartPurchaseResult
{
    std::string OrderId;
    std::vector<StoreItem> Contents;

    RECORD(StartPurchaseResult, OrderId, Contents);
};

struct PayForPurchaseRequest
{
    std::string OrderId;
    /// A two-letter code.
    std::string Currency;
    std::string ProviderName;

    RECORD(PayForPurchaseRequest, OrderId, Currency, ProviderName);
};

struct ConfirmPurchaseRequest
{
    std::string OrderId;

    RECORD(ConfirmPurchaseRequest, OrderId);
};

/// An order that has been paid or confirmed.
struct OrderResult
{
    std::string OrderId;

    RECORD(OrderResult, OrderId);
};

}
