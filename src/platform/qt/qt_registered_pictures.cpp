// Rendering and showing registered pictures.
#include "platform/qt/qt_registered_pictures.h"

#include <QAbstractButton>
#include <QIcon>
#include <QStyle>
#include <QStyleOptionButton>

#include "platform/picture_registry.h"
#include "platform/qt/qt_picture.h"
#include "platform/qt/qt_pixmap_picture.h"

namespace {
// A dynamic property on the control that keeps the last name shown, read back by
// Registered_picture_shown.
constexpr const char* icon_property = "zolm_icon";

// The face of a button inside its frame, where its picture goes.
QSize button_face(const QAbstractButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    // The size of the contents rectangle under the button's current style, without its frame.
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).size();
}
}

QPixmap Render_registered_picture(const std::string& name, QSize size, qreal device_pixel_ratio)
{
    // A null pixmap for a name nothing registered, a size with a zero or negative side, or a ratio
    // of zero or less.
    if (!Find_registered_picture(name) || size.isEmpty() || device_pixel_ratio <= 0)
        return {};
    Qt_pixmap_picture surface(size, device_pixel_ratio);
    surface.set_pixel_scale();
    // The picture fills the whole surface, from 0, 0 to its logical width and height.
    Paint_picture(surface, name, 0, 0, size.width(), size.height());
    // QPixmap is implicitly shared, so the returned pixmap outlives the surface destroyed here.
    return surface.pixmap();
}

void Show_registered_picture(QWidget& control, const std::string& name)
{
    // The name is stored before rendering, so even a name nothing registered is kept on the
    // control.
    control.setProperty(icon_property, QString::fromStdString(name));
    const qreal ratio = control.devicePixelRatioF();
    // Any other kind of control only keeps the name.
    if (auto* picture = qobject_cast<Qt_picture*>(&control)) {
        picture->set_picture(Render_registered_picture(name, picture->size(), ratio));
    } else if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
        const QSize face = button_face(*button);
        const QPixmap pixmap = Render_registered_picture(name, face, ratio);
        // A null pixmap clears any icon shown before.
        button->setIcon(pixmap.isNull() ? QIcon() : QIcon(pixmap));
        // The icon size is set to the face so the icon fills it.
        button->setIconSize(face);
    }
}

std::string Registered_picture_shown(const QWidget& control)
{
    // Without the property the QVariant is invalid and gives "".
    return control.property(icon_property).toString().toStdString();
}
