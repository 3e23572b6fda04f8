#pragma once

// Registers the pictures of the common widgets (":/images/..."). The
// widgets live in a static library, so the resource is registered by hand;
// every widget that shows one of its pictures calls this first. Safe to call
// any number of times.
void ensureWidgetResources();
