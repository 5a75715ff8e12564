#pragma once

#include "foundation/json/Record.h"
#include "model/save/Currency.h"

#include <string>
#include <vector>

namespace model
{

struct Transaction
{
    FinanceCategory category = FinanceCategory::Players;
    Currency currency = Currency::Money;
    int amountChange = 0;

    RECORD(Transaction, category, currency, amountChange);
};

/// A price in up to three currencies.
struct FinanceModifyData
{
    FinanceCategory category = FinanceCategory::Players;
    int moneyAmount = 0;
    int influenceAmount = 0;
    int fansAmount = 0;

    RECORD(FinanceModifyData, category, moneyAmount, influenceAmount, fansAmount);
};

/// The club's books. The balances themselves are the backend's virtual currencies.
struct FinancesUserData
{
    std::vector<Transaction> transactions;
    int totalSponsorMoney = 0;
    int totalSponsorInfluence = 0;
    std::string wageBudgetValidated;

    RECORD(FinancesUserData, transactions, totalSponsorMoney, totalSponsorInfluence, wageBudgetValidated);
};

}
