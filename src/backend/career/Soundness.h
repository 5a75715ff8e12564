#pragma once

#include <string>
#include <vector>

namespace backend
{

class Store;

/// The rules that every stored career keeps, whatever has been played: an account that holds records holds its own
/// `Account`, every balance is what was granted less what was charged and never below nothing, and each card stands
/// once in the squad and once in the collections. The game checks them at every start, before anything is played or
/// written, and `zembrolt-career --verify` checks them with the rest. Gives a line for each rule that is broken, which
/// begins with the account.
std::vector<std::string> BrokenRules(Store& store);

/// Throws a `StoreError` of the kind `Damaged`, which names the first rule that is broken.
void CheckSound(Store& store);

}
