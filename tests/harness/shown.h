// What a snapshot shows, without the things that a file cannot hold.
#pragma once

#include "json/value.h"

namespace korvelin::test {

json::Value shown(const json::Value& deck);

}  // namespace korvelin::test
