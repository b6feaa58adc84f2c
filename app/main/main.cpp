// vektra [--headless] [--screen WxH] [--zoom N] [--replay FILE]
#include "app/program.h"
#include "host/platform.h"

int main(int argc, char** argv) { return host::HostMain(argc, argv, vektraProgram); }
