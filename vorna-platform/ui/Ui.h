#pragma once

// The whole toolkit, for code that builds screens.
#include "vorna-platform/ui/Button.h"
#include "vorna-platform/ui/Component.h"
#include "vorna-platform/ui/Graph.h"
#include "vorna-platform/ui/Image.h"
#include "vorna-platform/ui/List.h"
#include "vorna-platform/ui/Package.h"
#include "vorna-platform/ui/ProgressBar.h"
#include "vorna-platform/ui/Stage.h"
#include "vorna-platform/ui/TextField.h"
