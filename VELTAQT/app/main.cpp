#include "app/TqStartup.h"

int main(int argc, char** argv)
{
    return TqRunApplication(argc, argv);
}
