// Tables of requests with the refusals they must get.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>

#include "harness/host.h"
#include "json/reader.h"

namespace korvelin::test {

struct RefusalCase {
  std::string_view op;
  std::string_view params;
  std::string_view refusal;  // "code: reason"
};

inline void expect_refusals(Host& host, std::initializer_list<RefusalCase> cases) {
  for (const auto& [op, params, refusal] : cases) {
    EXPECT_EQ(host.refusal(op, json::parse(params).value()), refusal) << op << ' ' << params;
  }
}

}  // namespace korvelin::test
