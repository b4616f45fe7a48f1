#pragma once
#include "widgets.h"
#include "test.h"
