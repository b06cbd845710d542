#pragma once

// How often libcups began a DNS-SD browse in this process: it opens an avahi
// client for each, whether or not an avahi-daemon answers. Linking
// browsecounter.cpp puts a counting avahi_client_new in front of avahi's,
// which it calls on. libcups's call reaches it only while the program
// exports it: ENABLE_EXPORTS ON on the target (the linker exports it on its
// own too, as libcups on the link line asks for it). Unlike LD_PRELOAD this
// works in the sanitizer build.

int browseCount();
