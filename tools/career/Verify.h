#pragma once

#include "career/Ledger.h"

#include <filesystem>
#include <string>
#include <vector>

namespace backend
{
class Store;
}

namespace career
{

/// Checks the careers stored in a data folder, without changing a byte of it or making a file there: the checks that
/// the game makes at every start (the file's integrity and schema, and the rules of `backend/career/Soundness.h`), and
/// for each account every record that a career has, a side that the rules allow, and league and play-off tables that
/// agree with their fixtures. Gives a line for each rule that is broken.
std::vector<std::string> Verify(const std::filesystem::path& dataFolder);
/// The same, on a store that is open already.
std::vector<std::string> Verify(backend::Store& store);

/// Reads an account's wallet and books as they are stored.
WalletSnapshot ReadWallet(backend::Store& store, const std::string& accountID);

}
