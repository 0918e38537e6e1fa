/*
 * Renders the joint in 3D with OpenGL: plate, wood-textured members, round parts and translucent
 * regions, seen by a camera orbiting the origin. Dimensions start in karn07_data, are overlaid
 * with the main window's current fields by form(), become vertex arrays in the build functions,
 * and reach the vertex buffers through hochladen or, the first time, through initializeGL. The
 * set_..._masse slots run this chain for one solid, and until initializeGL has finished they fill
 * the arrays without uploading. Slider, mouse and wheel input change yaw, pitch and distance, from
 * which paintGL rebuilds the view matrix. A failure reported through melde_fehler clears gl_ok,
 * after which just the background is painted.
 */
#include "views/varnopengl.h"

#include "model/karn07data.h"
#include "core/meldung.h"
#include "core/startup.h"
#include "resources/resources.h"
#include "verification/geometrie.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLShaderProgram>
#include <QOpenGLTexture>
#include <QSettings>
#include <QSlider>
#include <QWheelEvent>

#include <GL/glu.h>

#include <cmath>

#ifndef CALLBACK
#define CALLBACK
#endif

namespace {

// The main window, reached at run time: the top-level widget of class
// MainWindow07 while main_window is set.
QWidget* Hauptfenster()
{
    if (!main_window)
        return nullptr;
    // inherits compares class names through the meta object, so no declaration of the window's
    // class is needed here; a subclass matches too.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("MainWindow07"))
            return w;
    return nullptr;
}

// Finds a descendant by object name and type. A null widget, an unknown name or a widget of
// another type gives null, and the Lies functions then leave their target untouched.
template <class T>
T* Feld(QWidget* w, const char* name)
{
    return w ? w->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}

// Overwrites *wert if the spin box exists; otherwise the caller's preset stays, which is how
// form() falls back to the model.
void Lies(QWidget* w, const char* name, double* wert)
{
    if (auto* s = Feld<QDoubleSpinBox>(w, name))
        *wert = s->value();
}

// Takes the data attached to the current entry, not its index. An entry without data, or a box
// without a current entry, fails the conversion and leaves the preset in place.
void Lies_Daten(QWidget* w, const char* name, int* wert)
{
    if (auto* c = Feld<QComboBox>(w, name)) {
        bool ok = false;
        const int v = c->currentData().toInt(&ok);
        if (ok)
            *wert = v;
    }
}

void Lies_Haken(QWidget* w, const char* name, int* wert)
{
    if (auto* c = Feld<QCheckBox>(w, name))
        *wert = c->isChecked() ? 1 : 0;
}

void Lies_Gruppe(QWidget* w, const char* name, int* wert)
{
    if (auto* g = Feld<QGroupBox>(w, name))
        *wert = g->isChecked() ? 1 : 0;
}

// Wraps an angle into [0, 360).
double Rundum(double a)
{
    // Adds or removes whole turns until the angle fits: 365 becomes 5, -10 becomes 350.
    while (a >= 360.0)
        a -= 360.0;
    while (a < 0.0)
        a += 360.0;
    return a;
}

// Stops the pitch where the camera looks straight along the y axis. Beyond that it would tip over
// the pole and show the scene upside down.
double Neigung(double a)
{
    return std::clamp(a, -90.0, 90.0);
}

// Compiles both stages and links them, stopping at the first step that fails so that *log holds
// that step's message. It needs a current context; the caller owns the returned program, and null
// means failure.
QOpenGLShaderProgram* Programm(const char* vertex, const char* fragment, QString* log)
{
    auto* p = new QOpenGLShaderProgram;
    if (!p->addShaderFromSourceFile(QOpenGLShader::Vertex, QString::fromLatin1(vertex))
        || !p->addShaderFromSourceFile(QOpenGLShader::Fragment, QString::fromLatin1(fragment)) || !p->link()) {
        *log = p->log();
        delete p;
        return nullptr;
    }
    return p;
}

// Tessellator callbacks: the triangles go straight into the display list
// being compiled.
void CALLBACK tess_cb_begin(GLenum typ)
{
    glBegin(typ);
}

// daten is the pointer given to gluTessVertex as its last argument: three consecutive doubles
// inside the caller's point vector.
void CALLBACK tess_cb_vertex(void* daten)
{
    glVertex3dv(static_cast<const GLdouble*>(daten));
}

void CALLBACK tess_cb_end()
{
    glEnd();
}

void CALLBACK tess_cb_error(GLenum) {}

using Tess_Funktion = void(CALLBACK*)();

} // namespace

// ---------------------------------------------------------------------------

varnOpenGLWidget::varnOpenGLWidget(QWidget* parent) : QOpenGLWidget(parent)
{
    // Comes before initializeGL, which loads the shader sources and the wood image from ":/"
    // resource paths.
    karn07_init_resources();
    // Mirror the camera into the main window's sliders.
    if (QSlider* s = slider("rotXSlider"))
        s->setValue(0);
    if (QSlider* s = slider("rotYSlider"))
        s->setValue(static_cast<int>(pitch));
    // One slider step stands for 40 units of distance, the same factor setZDistance uses on the
    // way back.
    if (QSlider* s = slider("rotZSlider"))
        s->setValue(static_cast<int>(distance / 40.0));
}

varnOpenGLWidget::~varnOpenGLWidget()
{
    // The base destroys the context after this object is gone: its
    // notice must not reach this object any more.
    if (context())
        disconnect(context(), nullptr, this, nullptr);
    // If the context's notice has already run this cleanup, teardownGL finds nothing left and
    // returns at once.
    teardownGL();
}

QSize varnOpenGLWidget::sizeHint() const
{
    return QSize(640, 400);
}

QSize varnOpenGLWidget::minimumSizeHint() const
{
    return QSize(50, 50);
}

void varnOpenGLWidget::set_show_vm_area(int an)
{
    // Sets all entries alike. paintGL reads entry 0 for the chord regions and entries 2, 3 and 4
    // for BEREICH_STIEL, BEREICH_DIAG_LI and BEREICH_DIAG_RE.
    for (int& f : show_vm_area)
        f = an;
    update();
}

QSlider* varnOpenGLWidget::slider(const char* name) const
{
    // Looked up afresh on each call, so a missing window or slider gives null instead of a stale
    // pointer; callers must test for it.
    return Feld<QSlider>(Hauptfenster(), name);
}

// Collects the values that shape the view. The model fills each field first, so the view also
// works without a main window; the window's fields then override it. The entry GURT_LINKS supplies
// thickness, division and side for the whole chord.
ANSICHT_FORM varnOpenGLWidget::form() const
{
    const KARN07_KNOTEN& k = karn07_data.knoten;
    ANSICHT_FORM f;
    f.blech_mat = k.blech.material;
    f.blech_t = k.blech.t;
    f.blech_einrueck = k.blech.einrueck;
    f.anschlusstyp = k.blech.anschlusstyp;
    f.t_gurt = k.stab[GURT_LINKS].t;
    f.t_stiel = k.stab[STIEL].t;
    f.t_diag_li = k.stab[DIAGONALE_LINKS].t;
    f.t_diag_re = k.stab[DIAGONALE_RECHTS].t;
    f.gurt_zweiteilig = k.stab[GURT_LINKS].zweiteilig;
    f.gurt_seitig = k.stab[GURT_LINKS].seite;
    f.stiel = k.stab[STIEL].vorhanden;
    f.diag_li = k.stab[DIAGONALE_LINKS].vorhanden;
    f.diag_re = k.stab[DIAGONALE_RECHTS].vorhanden;
    // The form's current values where the main window has the field.
    QWidget* w = Hauptfenster();
    Lies_Daten(w, "cob_blech_mat", &f.blech_mat);
    Lies(w, "sb_blech_t", &f.blech_t);
    Lies(w, "sb_blech_einrueck", &f.blech_einrueck);
    Lies_Daten(w, "cob_anschlusstyp", &f.anschlusstyp);
    Lies(w, "sb_t_gurt", &f.t_gurt);
    Lies(w, "sb_t_stiel", &f.t_stiel);
    Lies(w, "sb_t_diag_li", &f.t_diag_li);
    Lies(w, "sb_t_diag_re", &f.t_diag_re);
    Lies_Haken(w, "cb_gurt_zweiteilig", &f.gurt_zweiteilig);
    Lies_Daten(w, "cob_gurt_seitig", &f.gurt_seitig);
    Lies_Gruppe(w, "gb_stiel", &f.stiel);
    Lies_Gruppe(w, "gb_diag_li", &f.diag_li);
    Lies_Gruppe(w, "gb_diag_re", &f.diag_re);
    return f;
}

void varnOpenGLWidget::maske2data() const
{
    // The method is called by name, so the main window must expose it to the meta-object system.
    // The direct connection runs it before this function returns, so callers can read karn07_data
    // straight afterwards.
    if (QWidget* w = Hauptfenster())
        QMetaObject::invokeMethod(w, "maske2data", Qt::DirectConnection);
}

QColor varnOpenGLWidget::system_hintergrund() const
{
    // The main window writes its colours to its own settings file, not to the
    // application's default store.
    const QVariant v = QSettings(Window_Settings_Path(), QSettings::IniFormat).value(QStringLiteral("SystemBackground"));
    // A missing key yields an invalid colour, and the member hintergrund takes its place. As
    // paintGL calls this for each frame, a changed setting shows at the next repaint.
    const QColor c = v.value<QColor>();
    return c.isValid() ? c : hintergrund;
}

void varnOpenGLWidget::melde_fehler(const QString& text)
{
    // Cleared before the message appears, so that a paint arriving while it is shown already takes
    // the background-only path.
    gl_ok = false;
    // Being static, the flag is shared by all instances: the box appears once per program run,
    // while the signal below goes out for each failure.
    static bool gemeldet = false;
    if (!gemeldet) {
        gemeldet = true;
        Show_Fehler_Box(QStringLiteral("3D-Ansicht"), text);
    }
    emit gl_nicht_verfuegbar(text);
}

// ---------------------------------------------------------------------------
// Building.

void varnOpenGLWidget::build_blech_vbo(const RGBA& wand)
{
    maske2data();
    const ANSICHT_FORM f = form();
    const QPolygonF u = polygon_blech(karn07_data.knoten, nullptr, 0.0, 0.0);
    build_blech_prisma(u, f.blech_t / 2.0, wand, blech);
    // The walls go into a vertex buffer through blech_gl. The two faces stay behind in blech.oben
    // and blech.unten and are tessellated when drawn.
    blech_gl.daten = blech.waende;
    blech_gl.anzahl = blech.wand_anzahl;
}

// Puts one or two chord outlines into a single buffer and records each one's range in teile, so
// that paintGL can draw them separately. An undivided chord whose gurt_seitig is not 0, 1 or 2
// yields no outline, hence no part and nothing to draw.
void varnOpenGLWidget::build_gurt()
{
    const ANSICHT_FORM f = form();
    const KARN07_KNOTEN& k = karn07_data.knoten;
    GL_PRISMA& p = stab_prisma[PRISMA_GURT];
    p.daten.clear();
    p.teile.clear();
    p.wand = p.flaeche = 0;
    const double h = f.t_gurt / 2.0;
    std::vector<QPolygonF> umrisse;
    if (f.gurt_zweiteilig) {
        umrisse.push_back(polygon_gurt_links(k, -1.0, 0.0, false));
        umrisse.push_back(polygon_gurt_rechts(k, -1.0, 0.0, false));
    } else if (f.gurt_seitig == 0) {
        umrisse.push_back(polygon_gurt(k, -1.0, 0.0, false));
    } else if (f.gurt_seitig == 1) {
        umrisse.push_back(polygon_gurt_links(k, -1.0, 0.0, false));
    } else if (f.gurt_seitig == 2) {
        umrisse.push_back(polygon_gurt_rechts(k, -1.0, 0.0, false));
    }
    int start = 0;
    for (const QPolygonF& u : umrisse) {
        STAB_TEIL t;
        // Read before the call below, which receives start by address and can move it on to where
        // the next part begins.
        t.start = start;
        build_prisma_textur(u, h, p.daten, &start, &t.wand, &t.flaeche);
        p.wand = t.wand;
        p.flaeche = t.flaeche;
        p.teile.push_back(t);
    }
}

// Rebuilds a member that consists of one part beginning at vertex 0. The arrays are cleared first,
// since the new vertices would otherwise join the old ones; h is half the member's thickness.
void varnOpenGLWidget::build_stab(int prisma, const QPolygonF& umriss, double h)
{
    GL_PRISMA& p = stab_prisma[static_cast<size_t>(prisma)];
    p.daten.clear();
    p.teile.clear();
    STAB_TEIL t;
    int start = 0;
    build_prisma_textur(umriss, h, p.daten, &start, &t.wand, &t.flaeche);
    p.wand = t.wand;
    p.flaeche = t.flaeche;
    p.teile.push_back(t);
}

void varnOpenGLWidget::build_bereich(int i)
{
    const ANSICHT_FORM f = form();
    const KARN07_KNOTEN& k = karn07_data.knoten;
    const double e = f.blech_einrueck;
    QPolygonF u;
    // The three chord regions keep this half thickness; the other cases replace it with that of
    // their own member.
    double h = f.t_gurt / 2.0;
    switch (i) {
    case BEREICH_GURT:
        u = polygon_vm_gurt(k, e);
        break;
    case BEREICH_GURT_LI:
        u = polygon_vm_gurt_links(k, nullptr, e);
        break;
    case BEREICH_GURT_RE:
        u = polygon_vm_gurt_rechts(k, nullptr, e);
        break;
    case BEREICH_STIEL:
        u = polygon_vm_stiel(k, nullptr, e);
        h = f.t_stiel / 2.0;
        break;
    case BEREICH_DIAG_LI:
        u = polygon_vm_diagonale_links(k, nullptr, e);
        h = f.t_diag_li / 2.0;
        break;
    default:
        u = polygon_vm_diagonale_rechts(k, nullptr, e);
        h = f.t_diag_re / 2.0;
        break;
    }
    // Working copies, so that the alpha can be set without touching the shared colours. The alpha
    // goes into the vertex data, so a new alpha_vm_bereich shows after the region is rebuilt and
    // uploaded.
    RGBA kante = VM_BEREICH_KANTE, wand = VM_BEREICH_WAND;
    kante[3] = wand[3] = alpha_vm_bereich;
    GL_PRISMA& p = bereich[static_cast<size_t>(i)];
    p.anzahl = build_prisma_band(u, h, kante, wand, p.daten);
}

// Copies a solid's array into its vertex buffer. With eigen set it makes the context current and
// releases it again; a caller that already holds the context passes false, because doneCurrent
// would take it away.
void varnOpenGLWidget::hochladen(GL_PRISMA& p, bool eigen)
{
    // Before initialisation the data simply waits in p.daten, and initializeGL builds and uploads
    // the solids itself.
    if (!gl_initialisiert || !gl_ok)
        return;
    if (eigen)
        makeCurrent();
    p.vbo.bind();
    // The buffer always takes the whole data: allocate sizes it anew.
    p.vbo.allocate(p.daten.empty() ? nullptr : p.daten.data(),
                   static_cast<int>(p.daten.size() * sizeof(float)));
    p.vbo.release();
    if (eigen)
        doneCurrent();
}

void varnOpenGLWidget::neu_laden(GL_PRISMA& p)
{
    hochladen(p, true);
}

void varnOpenGLWidget::set_blech_masse()
{
    // form() reads the material directly from its field, so the colour can be chosen before
    // build_blech_vbo calls maske2data. The alpha becomes part of the wall colours, which
    // therefore follow alpha_blech when the plate is rebuilt.
    RGBA wand = blech_wandfarbe(form().blech_mat);
    wand[3] = alpha_blech;
    build_blech_vbo(wand);
    neu_laden(blech_gl);
    update();
}

void varnOpenGLWidget::set_gurttex_masse()
{
    // The chord's end distance stays as the model has it: the view only
    // reads the model.
    maske2data();
    build_gurt();
    neu_laden(stab_prisma[PRISMA_GURT]);
    update();
}

void varnOpenGLWidget::set_stiel_masse()
{
    maske2data();
    build_stab(PRISMA_STIEL, polygon_stiel(karn07_data.knoten, -1.0, 0.0), form().t_stiel / 2.0);
    neu_laden(stab_prisma[PRISMA_STIEL]);
    update();
}

void varnOpenGLWidget::set_diag_li_masse()
{
    maske2data();
    build_stab(PRISMA_DIAG_LI, polygon_diagonale_links(karn07_data.knoten, -1.0, 0.0), form().t_diag_li / 2.0);
    neu_laden(stab_prisma[PRISMA_DIAG_LI]);
    update();
}

void varnOpenGLWidget::set_diag_re_masse()
{
    maske2data();
    build_stab(PRISMA_DIAG_RE, polygon_diagonale_rechts(karn07_data.knoten, -1.0, 0.0), form().t_diag_re / 2.0);
    neu_laden(stab_prisma[PRISMA_DIAG_RE]);
    update();
}

// Generates slots that differ in the region index alone: refresh the model, rebuild that region,
// upload it, request a repaint.
#define VM_BEREICH_SLOT(slot, index)                                                                             \
    void varnOpenGLWidget::slot()                                                                                \
    {                                                                                                            \
        maske2data();                                                                                            \
        build_bereich(index);                                                                                    \
        neu_laden(bereich[index]);                                                                               \
        update();                                                                                                \
    }
VM_BEREICH_SLOT(set_gurt_vm_masse, BEREICH_GURT)
VM_BEREICH_SLOT(set_gurt_li_vm_masse, BEREICH_GURT_LI)
VM_BEREICH_SLOT(set_gurt_re_vm_masse, BEREICH_GURT_RE)
VM_BEREICH_SLOT(set_stiel_vm_masse, BEREICH_STIEL)
VM_BEREICH_SLOT(set_diag_li_vm_masse, BEREICH_DIAG_LI)
VM_BEREICH_SLOT(set_diag_re_vm_masse, BEREICH_DIAG_RE)
#undef VM_BEREICH_SLOT

void varnOpenGLWidget::set_all_masse()
{
    // These slots call maske2data and request a repaint one by one. Qt merges the pending
    // requests, so the series does not cost one paint per slot.
    set_blech_masse();
    set_gurttex_masse();
    set_stiel_masse();
    set_diag_li_masse();
    set_diag_re_masse();
    set_gurt_vm_masse();
    set_gurt_li_vm_masse();
    set_gurt_re_vm_masse();
    set_stiel_vm_masse();
    set_diag_li_vm_masse();
    set_diag_re_vm_masse();
    update_geometrie(karn07_data.knoten, nullptr);
    update();
}

// ---------------------------------------------------------------------------
// Camera and input.

void varnOpenGLWidget::update()
{
    // The qualifier is needed: a plain update() would call this method again without end.
    QOpenGLWidget::update();
}

// Reacts to a slider's signal and ignores direct calls, for which sender() is no slider. The
// slider's change is applied, not its position: with yaw at 5, moving it from 10 to 25 gives -10,
// which wraps to 350.
void varnOpenGLWidget::setXRotation(int angle)
{
    if (!qobject_cast<QSlider*>(sender()))
        return;
    if (angle != last_slider_x) {
        yaw = Rundum(yaw - (angle - last_slider_x));
        last_slider_x = angle;
        update();
    }
}

// Applies the slider's change as setXRotation does, but clamps instead of wrapping: with pitch at
// -80, a move from 0 to 20 would give -100 and stops at -90.
void varnOpenGLWidget::setYRotation(int angle)
{
    if (!qobject_cast<QSlider*>(sender()))
        return;
    if (angle != last_slider_y) {
        pitch = Neigung(pitch - (angle - last_slider_y));
        last_slider_y = angle;
        update();
    }
}

// The argument has two meanings. From a slider it is an absolute position, so 25 sets a distance
// of 1000; from other callers its sign alone counts, negative moving 3 % away, positive 3 % closer
// and zero leaving the distance as it is.
void varnOpenGLWidget::setZDistance(int d)
{
    if (qobject_cast<QSlider*>(sender()))
        distance = d * 40.0;
    else if (d < 0)
        distance *= 1.03;
    else if (d > 0)
        distance *= 0.97;
    update();
}

void varnOpenGLWidget::set_alpha_holz(int trans)
{
    // Percent to fraction: 50 gives 0.5. The wood alpha is passed to the shader on each draw, so a
    // repaint is enough and no vertices need rebuilding.
    alpha_holz = trans / 100.0f;
    update();
}

void varnOpenGLWidget::set_alpha_blech(int trans)
{
    alpha_blech = trans / 100.0f;
    update();
}

void varnOpenGLWidget::mousePressEvent(QMouseEvent* e)
{
    // Gives the next move its reference point; without it a new drag would be measured from
    // wherever the pointer was last seen.
    last_x = e->pos().x();
    last_y = e->pos().y();
    e->accept();
}

void varnOpenGLWidget::mouseMoveEvent(QMouseEvent* e)
{
    QSlider* sx = slider("rotXSlider");
    QSlider* sy = slider("rotYSlider");
    // The sliders are about to be set to the new angles. With their signals live, a connected
    // setXRotation or setYRotation would apply the same turn again. The previous block state is
    // restored at the end.
    const bool alt_x = sx ? sx->blockSignals(true) : false;
    const bool alt_y = sy ? sy->blockSignals(true) : false;
    if (e->buttons() & Qt::LeftButton) {
        // A quarter of a degree per pixel, in whole degrees: a move of
        // fewer than four pixels between two events turns nothing.
        const int dx = static_cast<int>((e->pos().x() - last_x) * 0.25);
        const int dy = static_cast<int>((e->pos().y() - last_y) * 0.25);
        yaw = Rundum(yaw - dx);
        pitch = Neigung(pitch - dy);
        if (sx)
            sx->setValue(static_cast<int>(yaw));
        if (sy)
            sy->setValue(static_cast<int>(pitch));
        update();
        if (dx != 0)
            emit xRotationChanged(static_cast<int>(yaw));
        if (dy != 0)
            emit yRotationChanged(static_cast<int>(pitch));
    }
    last_x = e->pos().x();
    last_y = e->pos().y();
    e->accept();
    if (sx)
        sx->blockSignals(alt_x);
    if (sy)
        sy->blockSignals(alt_y);
}

void varnOpenGLWidget::wheelEvent(QWheelEvent* e)
{
    const int delta = e->angleDelta().y();
    if (delta != 0) {
        // Scrolling down moves the camera away. The slider then rounds the result: from distance
        // 1000 with the slider at 25, one upward event gives 900, the slider goes to 22, and its
        // connection sets 880.
        distance *= delta < 0 ? 1.1 : 0.9;
        // The slider's own connection sets the distance to its value x 40
        // whenever the value changes.
        if (QSlider* s = slider("rotZSlider"))
            s->setValue(static_cast<int>(distance / 40.0));
        update();
    }
    // Sent after the slider has been moved, so the value includes the slider's rounding.
    emit zDistanceChanged(static_cast<int>(distance));
    e->accept();
}

// ---------------------------------------------------------------------------
// GL.

void varnOpenGLWidget::print_gl_info()
{
    const QSurfaceFormat f = context()->format();
    const char* profil = f.profile() == QSurfaceFormat::CoreProfile
                             ? "CoreProfile"
                             : f.profile() == QSurfaceFormat::CompatibilityProfile ? "CompatibilityProfile"
                                                                                    : "NoProfile";
    // glGetString returns pointers to unsigned bytes; without the casts the debug stream would not
    // print them as text.
    qDebug().nospace() << "Vendor: " << reinterpret_cast<const char*>(glGetString(GL_VENDOR))
                       << " GLSL: " << reinterpret_cast<const char*>(glGetString(GL_SHADING_LANGUAGE_VERSION))
                       << " " << (context()->isOpenGLES() ? "OpenGL ES" : "OpenGL") << " "
                       << reinterpret_cast<const char*>(glGetString(GL_VERSION)) << " (" << profil << ")";
}

void varnOpenGLWidget::initializeGL()
{
    // Must come first: the gl functions inherited by this class have no addresses until this call
    // resolves them for the current context.
    initializeOpenGLFunctions();
    // Qt can replace the context, for instance when the widget moves to another top-level window,
    // and then calls initializeGL again. The direct connection frees the old objects while their
    // context still exists.
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &varnOpenGLWidget::teardownGL,
            Qt::DirectConnection);
    // Repaints come on demand: every input calls update. Repainting after
    // every swapped frame would keep a software renderer at full load.
    print_gl_info();

    // Display lists and immediate-mode vertices need a compatibility
    // profile; a core profile refuses them.
    if (context()->isOpenGLES() || context()->format().profile() == QSurfaceFormat::CoreProfile) {
        melde_fehler(QStringLiteral("Die 3D-Ansicht braucht OpenGL im Kompatibilitätsprofil; der Grafiktreiber "
                                    "bietet nur das Kernprofil. Bitte die 2D-Ansicht verwenden."));
        return;
    }
    // Empties the error queue, so that the check after glGenLists sees that call's own error.
    while (glGetError() != GL_NO_ERROR) {
    }
    const GLuint probe = ::glGenLists(1);
    if (probe == 0 || glGetError() != GL_NO_ERROR) {
        melde_fehler(QStringLiteral("Die 3D-Ansicht kann keine Display-Listen anlegen. Bitte die 2D-Ansicht "
                                    "verwenden."));
        return;
    }
    ::glDeleteLists(probe, 1);

    QString log;
    // Each step runs if the one before succeeded, so log keeps the message of the failure.
    // prog_bereich uses the same sources as prog_blech but is a separate program with its own
    // uniform values.
    prog_blech = Programm(":/shader/vShaderBlech.txt", ":/shader/fShaderBlech.txt", &log);
    if (prog_blech)
        prog_bereich = Programm(":/shader/vShaderBlech.txt", ":/shader/fShaderBlech.txt", &log);
    if (prog_bereich)
        prog_vm = Programm(":/shader/vShaderVM.txt", ":/shader/fShaderVM.txt", &log);
    for (GL_PRISMA& p : stab_prisma)
        if (prog_vm && !p.programm)
            p.programm = Programm(":/shader/vShaderTexture.txt", ":/shader/fShaderTexture.txt", &log);
    bool alle = prog_blech && prog_bereich && prog_vm;
    for (const GL_PRISMA& p : stab_prisma)
        alle = alle && p.programm;
    if (!alle) {
        melde_fehler(QStringLiteral("Die Shader der 3D-Ansicht lassen sich nicht übersetzen:\n") + log);
        return;
    }

    // The solids' vertex data.
    maske2data();
    // From here to the regions just the arrays are filled. gl_initialisiert is still false, so
    // hochladen would do nothing; anlegen below does the first upload.
    RGBA wand = blech_wandfarbe(form().blech_mat);
    wand[3] = alpha_blech;
    build_blech_vbo(wand);
    build_gurt();
    const ANSICHT_FORM f = form();
    const KARN07_KNOTEN& k = karn07_data.knoten;
    build_stab(PRISMA_STIEL, polygon_stiel(k, -1.0, 0.0), f.t_stiel / 2.0);
    build_stab(PRISMA_DIAG_LI, polygon_diagonale_links(k, -10.0, 0.0), f.t_diag_li / 2.0);
    build_stab(PRISMA_DIAG_RE, polygon_diagonale_rechts(k, -10.0, 0.0), f.t_diag_re / 2.0);
    for (int i = 0; i < BEREICHE; ++i)
        build_bereich(i);

    const QColor bg = system_hintergrund();
    glClearColor(bg.redF(), bg.greenF(), bg.blueF(), 0.0f);
    glEnable(GL_BLEND);
    // A fragment with alpha 0.3 contributes 0.3 of its colour and leaves 0.7 of what is already
    // there. The outcome therefore depends on the drawing order in paintGL.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Back faces are dropped, so the winding of each solid matters: a face wound the wrong way
    // round disappears.
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    ::glShadeModel(GL_SMOOTH);
    ::glEnable(GL_LIGHTING);
    ::glEnable(GL_LIGHT0);
    // The fourth component 1 makes this a point light at a position; 0 would make it a direction.
    const GLfloat licht[4] = {20.0f, 0.0f, 100.0f, 1.0f};
    ::glLightfv(GL_LIGHT0, GL_POSITION, licht);

    // QImage stores its top row first while texture coordinates start at the bottom, so the image
    // is flipped to stand upright.
    const QImage holz = QImage(QStringLiteral(":/button/images/wood.png")).mirrored();
    // The vertex array records the attribute layout and the buffer bound when the pointers are
    // set. Drawing then needs just the vertex array, and hochladen can refill the same buffer
    // without describing the layout again.
    auto anlegen = [&](GL_PRISMA& p) {
        p.vbo.create();
        p.vbo.setUsagePattern(QOpenGLBuffer::DynamicDraw);
        p.vao.create();
        p.vao.bind();
        p.vbo.bind();
        p.vbo.allocate(p.daten.empty() ? nullptr : p.daten.data(), static_cast<int>(p.daten.size() * sizeof(float)));
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, VERTEX_BYTES, nullptr);
        // The second attribute starts behind the three position floats, at byte 12, and takes four
        // floats.
        glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, VERTEX_BYTES, reinterpret_cast<void*>(3 * sizeof(float)));
        p.vao.release();
        p.vbo.release();
    };
    anlegen(blech_gl);
    for (GL_PRISMA& p : bereich)
        anlegen(p);
    for (GL_PRISMA& p : stab_prisma) {
        anlegen(p);
        if (!p.textur) {
            p.textur = new QOpenGLTexture(holz);
            // This filter needs the smaller mip levels, which the texture's constructor generates
            // from the image.
            p.textur->setMinificationFilter(QOpenGLTexture::LinearMipMapLinear);
            p.textur->setMagnificationFilter(QOpenGLTexture::Linear);
            p.textur->setWrapMode(QOpenGLTexture::Repeat);
        }
    }
    // Set after the buffers exist, because hochladen and paintGL take it as leave to use them.
    gl_initialisiert = true;
    update_geometrie(karn07_data.knoten, nullptr);
}

void varnOpenGLWidget::teardownGL()
{
    // Both the context's notice and the destructor come here, so a second run must find nothing to
    // do. The programs are tested as well because a failed initializeGL can leave some behind with
    // gl_initialisiert still false.
    if (!gl_initialisiert && !prog_vm && !prog_blech && !prog_bereich)
        return;
    const bool kontext = context() && context()->isValid();
    if (kontext)
        makeCurrent();
    // Resetting the pointers matters as much as deleting: initializeGL creates a program or
    // texture for a member just where the pointer is null.
    auto weg = [](GL_PRISMA& p) {
        p.vbo.destroy();
        p.vao.destroy();
        delete p.textur;
        p.textur = nullptr;
        delete p.programm;
        p.programm = nullptr;
    };
    weg(blech_gl);
    for (GL_PRISMA& p : bereich)
        weg(p);
    for (GL_PRISMA& p : stab_prisma)
        weg(p);
    delete prog_vm;
    prog_vm = nullptr;
    delete prog_blech;
    prog_blech = nullptr;
    delete prog_bereich;
    prog_bereich = nullptr;
    gl_initialisiert = false;
    if (kontext)
        doneCurrent();
}

void varnOpenGLWidget::resizeGL(int w, int h)
{
    // Avoids a division by zero in the aspect ratio when the widget has no height.
    const int hoehe = h == 0 ? 1 : h;
    projection.setToIdentity();
    // With a vertical angle of 90 degrees the visible height at the origin is twice the camera
    // distance: 2000 units from 1000 away.
    projection.perspective(90.0f, static_cast<float>(w) / static_cast<float>(hoehe), 0.1f, 100000.0f);
    glViewport(0, 0, w, hoehe);
}

// Draws one cylinder or cone with its end disks. prog must already be bound, as draw_teile sees
// to, and mvpMatrix is set anew for each disk.
void varnOpenGLWidget::draw_teil(QOpenGLShaderProgram* prog, const QMatrix4x4& ansicht, const VM_TEIL& t)
{
    GLUquadric* q = gluNewQuadric();
    if (!q)
        return;
    gluQuadricDrawStyle(q, GLU_FILL);
    // GLU builds along +z from 0 to h: move the part's centre to h / 2.
    QMatrix4x4 m = projection * ansicht * t.modell;
    // A part with h = 80 then spans z = -40 to 40 in its own frame, so t.modell positions its
    // centre.
    m.translate(0.0f, 0.0f, static_cast<float>(-t.h / 2.0));
    prog->setUniformValue("color", t.farbe);
    prog->setUniformValue("mvpMatrix", m);
    gluCylinder(q, t.r1, t.r2, t.h, 30, 30);
    // A radius this small is a cone's tip and needs no disk to close it.
    if (t.r1 > 0.001) {
        QMatrix4x4 u = m;
        u.rotate(180.0f, 1.0f, 0.0f, 0.0f); // the lower disk faces -z
        prog->setUniformValue("mvpMatrix", u);
        gluDisk(q, 0.0, t.r1, 30, 30);
    }
    if (t.r2 > 0.001) {
        QMatrix4x4 o = m;
        // The upper disk already faces +z and is merely moved to the far end.
        o.translate(0.0f, 0.0f, static_cast<float>(t.h));
        prog->setUniformValue("mvpMatrix", o);
        gluDisk(q, 0.0, t.r2, 30, 30);
    }
    gluDeleteQuadric(q);
}

void varnOpenGLWidget::draw_teile(QOpenGLShaderProgram* prog, const QMatrix4x4& ansicht, const VM_TEILE& teile)
{
    prog->bind();
    for (const VM_TEIL& t : teile)
        draw_teil(prog, ansicht, t);
    prog->release();
}

// The free function of the same name turns the member into a list of parts; it needs the leading
// :: because this method hides it.
void varnOpenGLWidget::draw_vm_stab(const KARN07_STAB& stab, const ANSICHT_FORM& f)
{
    VM_TEILE teile;
    ::draw_vm_stab(teile, stab, f);
    draw_teile(prog_vm, view, teile);
}

void varnOpenGLWidget::draw_textur_stab(GL_PRISMA& p, const STAB_TEIL& t)
{
    if (t.wand <= 0)
        return;
    p.programm->bind();
    p.programm->setUniformValue("mvpMatrix", projection * view);
    p.programm->setUniformValue("alpha_texc", alpha_holz);
    // The sampler takes the number of the texture unit, which has to match GL_TEXTURE0 below.
    p.programm->setUniformValue("texture", 0);
    glActiveTexture(GL_TEXTURE0);
    p.textur->bind();
    p.vao.bind();
    ::glDrawArrays(GL_QUADS, t.start, t.wand);
    // flaeche counts the vertices of both faces together. With start 0, wand 16 and flaeche 8, the
    // walls use vertices 0 to 15 and the faces 16 to 19 and 20 to 23. GL_POLYGON is defined for
    // convex outlines.
    const int halb = t.flaeche / 2;
    ::glDrawArrays(GL_POLYGON, t.start + t.wand, halb);
    ::glDrawArrays(GL_POLYGON, t.start + t.wand + halb, halb);
    p.vao.release();
    p.textur->release();
    p.programm->release();
}

void varnOpenGLWidget::draw_bereich(GL_PRISMA& p)
{
    if (p.anzahl <= 0)
        return;
    prog_bereich->bind();
    prog_bereich->setUniformValue("mvpMatrix", projection * view);
    p.vao.bind();
    glDrawArrays(GL_TRIANGLES, 0, p.anzahl);
    p.vao.release();
    prog_bereich->release();
}

// Compiles one flat face into a new display list. The caller must have prog bound and must delete
// the returned list; 0 means that no list was made.
unsigned varnOpenGLWidget::tess_display_list(QOpenGLShaderProgram* prog, const QMatrix4x4& ansicht,
                                             std::vector<double>& punkte, const QColor& farbe, double normale)
{
    const GLuint liste = ::glGenLists(1);
    if (liste == 0)
        return 0;
    GLUtesselator* tess = gluNewTess();
    if (!tess) {
        ::glDeleteLists(liste, 1);
        return 0;
    }
    gluTessCallback(tess, GLU_TESS_BEGIN, reinterpret_cast<Tess_Funktion>(tess_cb_begin));
    gluTessCallback(tess, GLU_TESS_VERTEX, reinterpret_cast<Tess_Funktion>(tess_cb_vertex));
    gluTessCallback(tess, GLU_TESS_END, reinterpret_cast<Tess_Funktion>(tess_cb_end));
    gluTessCallback(tess, GLU_TESS_ERROR, reinterpret_cast<Tess_Funktion>(tess_cb_error));
    // Set before the list is opened, so the values act at once and are still in force when the
    // caller runs the list.
    prog->setUniformValue("color", farbe);
    prog->setUniformValue("mvpMatrix", projection * ansicht);
    ::glNewList(liste, GL_COMPILE);
    gluTessBeginPolygon(tess, nullptr);
    gluTessBeginContour(tess);
    // Three doubles make a point, and an incomplete rest is skipped: seven values give two points.
    // Each address is passed as coordinates and again as the data handed to tess_cb_vertex, so
    // punkte must not change before gluTessEndPolygon.
    for (size_t i = 0; i * 3 + 2 < punkte.size(); ++i)
        gluTessVertex(tess, &punkte[i * 3], &punkte[i * 3]);
    // Has to precede gluTessEndPolygon, where the triangles are formed and the callbacks run.
    gluTessNormal(tess, 0.0, 0.0, normale);
    gluTessEndContour(tess);
    gluTessEndPolygon(tess);
    ::glEndList();
    gluDeleteTess(tess);
    return liste;
}

// Draws the plate's walls from their buffer and its two faces from temporary display lists. Those
// lists are made during the call, so the faces follow the current view, material and alpha_blech
// without a rebuild.
void varnOpenGLWidget::draw_display_lists(const ANSICHT_FORM& f)
{
    if (blech_gl.anzahl > 0) {
        prog_blech->bind();
        prog_blech->setUniformValue("mvpMatrix", projection * view);
        blech_gl.vao.bind();
        glDrawArrays(GL_TRIANGLES, 0, blech_gl.anzahl);
        blech_gl.vao.release();
        prog_blech->release();
    }
    const RGBA c = blech_flaechenfarbe(f.blech_mat);
    const QColor farbe = QColor::fromRgbF(c[0], c[1], c[2], alpha_blech);
    // Bound here because tess_display_list sets uniforms on this program without binding it, and
    // it must stay bound while the lists run.
    prog_vm->bind();
    // The tessellator winds its triangles counter-clockwise about the
    // normal it is given: the top face about +z, the bottom one about -z,
    // so that with back faces culled each face shows from its own side.
    const std::pair<std::vector<double>*, double> flaechen[2] = {{&blech.oben, 1.0}, {&blech.unten, -1.0}};
    for (const auto& [punkte, normale] : flaechen) {
        if (punkte->empty())
            continue;
        const unsigned liste = tess_display_list(prog_vm, view, *punkte, farbe, normale);
        if (liste) {
            ::glCallList(liste);
            ::glDeleteLists(liste, 1);
        }
    }
    prog_vm->release();
}

void varnOpenGLWidget::paintGL()
{
    // The background is cleared before the readiness check, so the widget shows its colour even
    // when OpenGL cannot be used.
    const QColor bg = system_hintergrund();
    glClearColor(bg.redF(), bg.greenF(), bg.blueF(), 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!gl_ok || !gl_initialisiert)
        return;

    view.setToIdentity();
    QMatrix4x4 r;
    // The pitch acts on the eye first and the yaw then turns the result about the fixed y axis.
    // With yaw 90, pitch 0 and distance 1000 the eye sits at x = 1000.
    r.rotate(static_cast<float>(yaw), 0.0f, 1.0f, 0.0f);
    r.rotate(static_cast<float>(pitch), 1.0f, 0.0f, 0.0f);
    const QVector3D auge = r.map(QVector3D(0.0f, 0.0f, static_cast<float>(distance)));
    // The up direction is turned along with the eye. A fixed y axis would be parallel to the line
    // of sight at a pitch of 90 or -90 and leave lookAt without a defined orientation.
    const QVector3D oben = r.mapVector(QVector3D(0.0f, 1.0f, 0.0f));
    view.lookAt(auge, QVector3D(0.0f, 0.0f, 0.0f), oben);

    VM_TEILE achsen;
    draw_achse_x(achsen, 5.0, 10.0, 100.0, 30.0, ACHSEN_GRUEN);
    draw_achse_y(achsen, 5.0, 10.0, 100.0, 30.0, ACHSEN_GRUEN);
    draw_achse_z(achsen, 5.0, 10.0, 100.0, 30.0, ACHSEN_GRUEN);
    // Drawn before the solids, so the axes can show through translucent surfaces blended over
    // them.
    draw_teile(prog_vm, view, achsen);

    const ANSICHT_FORM f = form();
    // A divided chord shows both halves under one switch. Otherwise gurt_seitig picks one region:
    // 1 the left, 2 the right, any other value BEREICH_GURT.
    if (f.gurt_zweiteilig) {
        if (show_vm_area[0]) {
            draw_bereich(bereich[BEREICH_GURT_LI]);
            draw_bereich(bereich[BEREICH_GURT_RE]);
        }
    } else if (show_vm_area[0]) {
        draw_bereich(bereich[f.gurt_seitig == 1 ? BEREICH_GURT_LI
                                                : f.gurt_seitig == 2 ? BEREICH_GURT_RE : BEREICH_GURT]);
    }
    if (f.stiel && show_vm_area[2])
        draw_bereich(bereich[BEREICH_STIEL]);
    if (f.diag_li && show_vm_area[3])
        draw_bereich(bereich[BEREICH_DIAG_LI]);
    if (f.diag_re && show_vm_area[4])
        draw_bereich(bereich[BEREICH_DIAG_RE]);

    // Type 0 draws the plate here, unshifted; the loop at the end draws the same geometry at the z
    // positions given by aussenblech_lagen.
    if (f.anschlusstyp == 0)
        draw_display_lists(f);

    const KARN07_KNOTEN& k = karn07_data.knoten;
    GL_PRISMA& gurt = stab_prisma[PRISMA_GURT];
    draw_vm_stab(k.stab[GURT_LINKS], f);
    if (!gurt.teile.empty())
        draw_textur_stab(gurt, gurt.teile[0]);
    if (f.gurt_zweiteilig) {
        draw_vm_stab(k.stab[GURT_RECHTS], f);
        // The parts date from the last build_gurt while f is read for this frame, so the chord may
        // be marked as divided before a second part exists.
        if (gurt.teile.size() > 1)
            draw_textur_stab(gurt, gurt.teile[1]);
    }
    // Ties each member's switch to its index in the model and to its prism, so the loop below
    // handles them alike.
    const struct {
        int an;
        int stab;
        int prisma;
    } glieder[] = {{f.stiel, STIEL, PRISMA_STIEL},
                   {f.diag_li, DIAGONALE_LINKS, PRISMA_DIAG_LI},
                   {f.diag_re, DIAGONALE_RECHTS, PRISMA_DIAG_RE}};
    for (const auto& g : glieder) {
        if (!g.an)
            continue;
        draw_vm_stab(k.stab[g.stab], f);
        GL_PRISMA& p = stab_prisma[static_cast<size_t>(g.prisma)];
        if (!p.teile.empty())
            draw_textur_stab(p, p.teile[0]);
    }

    for (double z : aussenblech_lagen(f.anschlusstyp, f.t_gurt, f.blech_t)) {
        // draw_display_lists reads the member view, so the plate is moved by shifting that matrix
        // and shifting it back. Without the return, positions 30 and -30 would put the second
        // plate at 0.
        view.translate(0.0f, 0.0f, static_cast<float>(z));
        draw_display_lists(f);
        view.translate(0.0f, 0.0f, static_cast<float>(-z));
    }
}
