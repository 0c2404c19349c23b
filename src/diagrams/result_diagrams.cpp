// The envelope diagrams of the main window: so far they leave their pictures blank.
#include "diagrams/result_diagrams.h"

void Draw_result_diagrams(Picture&, Picture&)
{
}
