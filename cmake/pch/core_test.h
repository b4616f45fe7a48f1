#pragma once
#include "core.h"
#include "test.h"
