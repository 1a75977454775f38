/*
 * The default lifecycle hooks only log their call, all in one format that carries the system's
 * name.
 */
#include "vorna-framework/app/flow/BaseSystem.h"

#include "vorna-framework/engine/core/Ctrl.h"

namespace Vorna {

void IBSystem::onRegist() { log("新用户处理回调"); }

void IBSystem::onInitSystem() { log("系统初始化回调"); }

void IBSystem::onStartUpdate() { log("系统开始更新回调"); }

void IBSystem::onDispose() { log("销毁系统回调"); }

void IBSystem::log(std::string_view what) const { Ctrl::log(fmt::format("[系统] {} - {}", _name, what)); }

}  // namespace Vorna
