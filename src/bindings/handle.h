// What a handle of either binding points to, so that each can free the other's.
#pragma once

#include "korvelin.h"
#include "session/session.h"

struct KorvelinSession {
  korvelin::Session session;
};
