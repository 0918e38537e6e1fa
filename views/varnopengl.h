#ifndef KARN07_VIEWS_VARNOPENGL_H
#define KARN07_VIEWS_VARNOPENGL_H

// The 3D view of the node: wood-textured members, the plate or plates, the
// permitted fastener areas in red, every fastener as a small solid and an
// axis cross. Turned by dragging and by the main window's sliders, zoomed
// by the wheel and the zoom slider. It reads the form of the main window
// (by object name, at run time) and the outlines and fastener positions of
// the verification engine; it never writes the model.
//
// The view needs a compatibility-profile context (display lists and
// immediate-mode vertices beside GLSL 330 shaders). When the context is a
// core profile or a shader does not build, it says so once, emits
// gl_nicht_verfuegbar and draws nothing further.

#include "views/varnopengl_geometrie.h"

#include <QColor>
#include <QMatrix4x4>
#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <QOpenGLVertexArrayObject>
#include <QOpenGLWidget>

#include <array>
#include <memory>
#include <vector>

class QOpenGLShaderProgram;
class QOpenGLTexture;
class QSlider;

class varnOpenGLWidget : public QOpenGLWidget, protected QOpenGLFunctions {
    Q_OBJECT
public:
    explicit varnOpenGLWidget(QWidget* parent = nullptr);
    ~varnOpenGLWidget() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Show the permitted fastener area, by member kind (0 chord, 1 right
    // chord, 2 post, 3 left diagonal, 4 right diagonal; 5 to 9 spare). The
    // main window writes the same value into all ten.
    int show_vm_area[10] = {};
    void set_show_vm_area(int an);

    // Camera: yaw about the vertical axis in [0, 360), pitch in [-90, 90],
    // distance from the origin (mm).
    double yaw = 0.0;
    double pitch = 0.0;
    double distance = 1500.0;
    float alpha_holz = 1.0f;
    float alpha_blech = 1.0f;
    float alpha_vm_bereich = 1.0f;
    QColor hintergrund{218, 244, 200, 255};

    QMatrix4x4 view_matrix() const { return view; }
    QMatrix4x4 projection_matrix() const { return projection; }
    // false after a failed start of the GL (core profile, shader).
    bool gl_bereit() const { return gl_ok; }
    // The vertex data of the solids as last built (for the tests).
    const BLECH_PRISMA& blech_daten() const { return blech; }
    const std::vector<float>& gurt_daten() const { return stab_prisma[0].daten; }
    int gurt_wand_anzahl() const { return stab_prisma[0].wand; }
    int gurt_flaechen_anzahl() const { return stab_prisma[0].flaeche; }
    int gurt_haelften() const { return static_cast<int>(stab_prisma[0].teile.size()); }
    int gurt_haelfte_start(int i) const { return stab_prisma[0].teile.at(static_cast<size_t>(i)).start; }
    const std::vector<float>& bereich_daten(int i) const { return bereich.at(static_cast<size_t>(i)).daten; }
    int bereich_anzahl(int i) const { return bereich.at(static_cast<size_t>(i)).anzahl; }

signals:
    void clicked();
    void xRotationChanged(int angle);
    void yRotationChanged(int angle);
    void zDistanceChanged(int distance);
    // The view cannot draw: the text says why (German).
    void gl_nicht_verfuegbar(const QString& text);

public slots:
    void teardownGL();
    void update();
    void setXRotation(int angle);
    void setYRotation(int angle);
    void setZDistance(int distance);
    void set_alpha_holz(int trans);
    void set_alpha_blech(int trans);
    void set_blech_masse();
    void set_gurttex_masse();
    void set_stiel_masse();
    void set_diag_li_masse();
    void set_diag_re_masse();
    void set_gurt_vm_masse();
    void set_gurt_li_vm_masse();
    void set_gurt_re_vm_masse();
    void set_diag_li_vm_masse();
    void set_diag_re_vm_masse();
    void set_stiel_vm_masse();
    void set_all_masse();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;

private:
    // One solid on the GPU: its vertex data, counts, buffer, vertex-array
    // object and, for the textured members, program and texture.
    // One outline of a textured member in its buffer; a two-part chord
    // holds two, each drawn with its own counts.
    struct STAB_TEIL {
        int start = 0;
        int wand = 0;
        int flaeche = 0;
    };
    struct GL_PRISMA {
        std::vector<float> daten;
        int anzahl = 0;  // vertices (bands, plate walls)
        int wand = 0;    // wall vertices of the last textured outline
        int flaeche = 0; // face vertices of the last textured outline
        std::vector<STAB_TEIL> teile;
        QOpenGLBuffer vbo;
        QOpenGLVertexArrayObject vao;
        QOpenGLShaderProgram* programm = nullptr; // owned by the textured members only
        QOpenGLTexture* textur = nullptr;
    };
    enum { BEREICH_GURT, BEREICH_GURT_LI, BEREICH_GURT_RE, BEREICH_STIEL, BEREICH_DIAG_LI, BEREICH_DIAG_RE,
           BEREICHE };
    enum { PRISMA_GURT, PRISMA_STIEL, PRISMA_DIAG_LI, PRISMA_DIAG_RE, PRISMEN };

    ANSICHT_FORM form() const;
    void maske2data() const;
    QSlider* slider(const char* name) const;
    QColor system_hintergrund() const;
    void melde_fehler(const QString& text);

    void build_blech_vbo(const RGBA& wand);
    void build_gurt();
    void build_stab(int prisma, const QPolygonF& umriss, double h);
    void build_bereich(int bereich);
    // Writes the solid's vertex data into its buffer, enlarging the buffer
    // as the data need; with eigen the slot makes the context current.
    void hochladen(GL_PRISMA& p, bool eigen);
    void neu_laden(GL_PRISMA& p);

    void draw_teil(QOpenGLShaderProgram* programm, const QMatrix4x4& ansicht, const VM_TEIL& teil);
    void draw_teile(QOpenGLShaderProgram* programm, const QMatrix4x4& ansicht, const VM_TEILE& teile);
    void draw_vm_stab(const KARN07_STAB& stab, const ANSICHT_FORM& f);
    void draw_textur_stab(GL_PRISMA& p, const STAB_TEIL& teil);
    void draw_bereich(GL_PRISMA& p);
    unsigned tess_display_list(QOpenGLShaderProgram* programm, const QMatrix4x4& ansicht,
                               std::vector<double>& punkte, const QColor& farbe, double normale);
    void draw_display_lists(const ANSICHT_FORM& f);
    void print_gl_info();

    QMatrix4x4 view;
    QMatrix4x4 projection;
    int last_x = 0, last_y = 0;
    int last_slider_x = 0, last_slider_y = 0;

    QOpenGLShaderProgram* prog_vm = nullptr;
    QOpenGLShaderProgram* prog_blech = nullptr;
    QOpenGLShaderProgram* prog_bereich = nullptr;
    BLECH_PRISMA blech;
    GL_PRISMA blech_gl;
    std::array<GL_PRISMA, BEREICHE> bereich;
    std::array<GL_PRISMA, PRISMEN> stab_prisma;
    bool gl_ok = true;
    bool gl_initialisiert = false;
};

#endif
