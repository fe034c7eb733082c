#include "baslat.h"

// No arguments and no environment settings: the program always behaves the same.
int main() { return kalvora::programCalistir(); }
