// Added to the precompiled header of the test programs (VANTREL_PCH).
#pragma once
#include <gmock/gmock.h>
#include <gtest/gtest.h>
