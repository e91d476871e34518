/*
 * Keeps one maker of image-library dialogs for the whole process and calls it for a new dialog
 * when asked.
 */
#include "tables/grid/imagelibrarydialog.h"

namespace lumera {

namespace {

ImageLibraryDialog::Factory &factory()
{
    static ImageLibraryDialog::Factory instance;
    return instance;
}

} // namespace

void ImageLibraryDialog::cl_fSetFactory(Factory maker)
{
    factory() = std::move(maker);
}

ImageLibraryDialog *ImageLibraryDialog::cl_fCreate()
{
    return factory() ? factory()() : nullptr;
}

} // namespace lumera
