#pragma once

// Every undo command of the document, for the code that builds edits.
#include "svgelementundocommand.h"
#include "svgelementundomanager.h"
#include "undocommandadd.h"
#include "undocommandattr.h"
#include "undocommandcomposite.h"
#include "undocommanddelete.h"
#include "undocommandlayer.h"
#include "undocommandlayerafter.h"
#include "undocommandtransform.h"
#include "undocommandvalue.h"
#include "undocommangroup.h"
#include "undocommanungroup.h"
