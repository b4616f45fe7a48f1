#pragma once
#include "gui.h"
#include "test.h"
