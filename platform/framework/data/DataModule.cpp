/*
 * Gives the lifecycle hooks empty bodies, so a module overrides only those it needs.
 */
#include "platform/framework/data/DataModule.h"

namespace fw {

DataModule::~DataModule() = default;
void DataModule::Init() {}
void DataModule::Preload() {}
void DataModule::Load() {}
void DataModule::Unload() {}
void DataModule::Shutdown() {}

}  // namespace fw
