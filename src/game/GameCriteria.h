#pragma once

namespace model
{
class CriteriaResolvers;
}

namespace game
{

/// The engine's criteria names, and those that read the running game's managers. For the main thread.
const model::CriteriaResolvers& GameCriteria();

}
