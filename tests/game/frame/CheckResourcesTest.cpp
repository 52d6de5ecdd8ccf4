#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "game/core/GameManager.h"
#include "game/procedures/ProcedureCheckResources.h"
#include "game/procedures/ProcedurePreload.h"
#include "platform/framework/base/LogCapture.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/framework/procedure/ProcedureComponent.h"

namespace {

// Without a resource component nothing can be checked: the check completes with nothing to fetch
// and the start goes on to the preload, as the gun check does, instead of waiting for ever.
TEST(CheckResources, WithoutAResourceComponentTheCheckCompletesWithNothingToFetch)
{
    game::GameManager::ClearRegistry();
    // The preload the road goes on to subscribes to the hub's events.
    fw::EventComponent events;
    game::GameManager::SetEvent(&events);
    fw::LogCapture log;
    fw::ProcedureComponent procedures;
    procedures.AddProcedure(std::make_unique<game::ProcedureCheckResources>());
    procedures.AddProcedure(std::make_unique<game::ProcedurePreload>());
    procedures.SetEntranceProcedure<game::ProcedureCheckResources>();
    ASSERT_TRUE(procedures.StartFirstProcedure());
    EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "no resource component"));
    procedures.Update(1.0f / 60, 1.0f / 60);
    const fw::ProcedureBase* current = procedures.CurrentProcedure();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(typeid(*current), typeid(game::ProcedurePreload));
    procedures.Shutdown();
    game::GameManager::ClearRegistry();
}

}  // namespace
