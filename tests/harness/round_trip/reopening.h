// What a session shows against what its saved file shows once reopened.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "harness/host.h"

namespace korvelin::test {

// Where two snapshots show the deck otherwise, on the page of that id or on any, as "where: edited became reopened".
std::vector<std::string> shown_differences(const json::Value& edited, const json::Value& reopened,
                                           std::string_view page = "");

// Those of the session and of the file `saved` from it, reopened.
std::vector<std::string> differences_on_reopening(Host& host, const Bytes& saved, std::string_view page = "");

// The file `saved` from the session, reopened, after the same request was sent to both, as a later edit would be.
Host reopened_after(Host& host, const Bytes& saved, std::string_view op, const json::Value& params);

}  // namespace korvelin::test
