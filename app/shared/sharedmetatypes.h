#pragma once

#include "elementdata.h"
#include "goodsinfo.h"
#include "materinfo.h"
#include "nodejson.h"
#include "projectjsoninfo.h"

// Registers the shared records (and the framework's mat records) under the
// names that queued signals use. Safe to call more than once, from any thread.
void registerSharedMetaTypes();
