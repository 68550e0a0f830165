#pragma once
// Names each row of a table test after its `name` field.

#include <gtest/gtest.h>

#include <string>

template <class Case> std::string caseName(const testing::TestParamInfo<Case>& row) {
    return row.param.name;
}
