#pragma once

// How often the calling thread waited on a file descriptor with poll(2):
// libcups does before each read of a connection that has a timeout set.
// Linking pollcounter.cpp puts a counting poll in front of the C library's,
// which it calls on; as browsecounter.h says, the program must export it
// (ENABLE_EXPORTS ON on the target).

int threadPollCount();
