// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
/* The benchmark's probe: starts programs and times them from the X server.

   sonde [-v] [-n ROUNDS] [-r ANSWERS] PROGRAM FLOOR

   Start-up: ROUNDS rounds, each starting PROGRAM and FLOOR once (in turn
   first), measure the time from exec until the main window is fully
   painted: the X server's damage reports (XDamage) on the program's mapped
   top-level window, after its last change of size, must have covered the
   whole window; later repaints count too, except a blinking caret (rects
   of at most 10 x 24 pixels); the window must then stay quiet for 700 ms.
   Peak RSS (VmHWM) is read once the window is quiet.

   Answers: in two sessions per program (interleaved), the probe types the
   names, opens the first menu entry with Alt+M and answers "1": the time
   from Return to the painted verdict, and from the next Return to the
   painted next question; then, after 200 answers more, RSS before and
   after ANSWERS more answers, and after ANSWERS more again: the first
   block still fills the caches that every program keeps (fonts, glyphs,
   the X connection's buffers), the second shows the steady state.

   Prints medians, min-max and the ratios PROGRAM / FLOOR. Never run by the
   tests. */
#define _GNU_SOURCE
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <errno.h>
#include <math.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

enum { CREE, CARTE, TAILLE, DEGAT };

typedef struct {
  double t;
  Window w;
  int genre;
  int x, y, l, h;
} Evenement;

typedef struct {
  Window w;
  Damage d;
  int l, h;
  int carte;
  pid_t pid;
  double tCarte;
} Fenetre;

static Display* dpy;
static Window racine;
static int baseDegat, erreurDegat;
static int bavard;

static Evenement* journal;
static size_t nJournal, capJournal;
static Fenetre fenetres[512];
static int nFenetres;

static double Maintenant(void) {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

static int IgnoreErreur(Display* d, XErrorEvent* e) {
  (void)d;
  (void)e;
  return 0;
}

static void Note(double t, Window w, int genre, int x, int y, int l, int h) {
  if (nJournal == capJournal) {
    capJournal = capJournal ? capJournal * 2 : 4096;
    journal = realloc(journal, capJournal * sizeof *journal);
    if (!journal) abort();
  }
  journal[nJournal++] = (Evenement){t, w, genre, x, y, l, h};
}

static Fenetre* Trouve(Window w) {
  for (int i = 0; i < nFenetres; ++i)
    if (fenetres[i].w == w) return &fenetres[i];
  return NULL;
}

static pid_t PidDe(Window w) {
  Atom a = XInternAtom(dpy, "_NET_WM_PID", False);
  Atom type;
  int format;
  unsigned long n, reste;
  unsigned char* donnees = NULL;
  pid_t pid = 0;
  if (XGetWindowProperty(dpy, w, a, 0, 1, False, XA_CARDINAL, &type, &format, &n, &reste,
                         &donnees) == Success &&
      donnees && n == 1)
    pid = (pid_t)(*(unsigned long*)donnees);
  if (donnees) XFree(donnees);
  return pid;
}

static void Traite(XEvent* ev, double t) {
  if (ev->type == CreateNotify) {
    XCreateWindowEvent* c = &ev->xcreatewindow;
    if (c->parent != racine || c->override_redirect || Trouve(c->window)) return;
    if (nFenetres == (int)(sizeof fenetres / sizeof fenetres[0])) return;
    Fenetre* f = &fenetres[nFenetres++];
    memset(f, 0, sizeof *f);
    f->w = c->window;
    f->l = c->width;
    f->h = c->height;
    XSelectInput(dpy, f->w, StructureNotifyMask);
    f->d = XDamageCreate(dpy, f->w, XDamageReportRawRectangles);
    Note(t, f->w, CREE, 0, 0, f->l, f->h);
  } else if (ev->type == MapNotify) {
    Fenetre* f = Trouve(ev->xmap.window);
    if (!f || ev->xmap.event != ev->xmap.window) return;
    f->carte = 1;
    f->tCarte = t;
    f->pid = PidDe(f->w);
    Note(t, f->w, CARTE, 0, 0, f->l, f->h);
  } else if (ev->type == ConfigureNotify) {
    Fenetre* f = Trouve(ev->xconfigure.window);
    if (!f || ev->xconfigure.event != ev->xconfigure.window) return;
    if (ev->xconfigure.width != f->l || ev->xconfigure.height != f->h) {
      f->l = ev->xconfigure.width;
      f->h = ev->xconfigure.height;
      Note(t, f->w, TAILLE, 0, 0, f->l, f->h);
    }
  } else if (ev->type == DestroyNotify) {
    Fenetre* f = Trouve(ev->xdestroywindow.window);
    if (f) f->w = None;
  } else if (ev->type == baseDegat + XDamageNotify) {
    XDamageNotifyEvent* d = (XDamageNotifyEvent*)ev;
    Note(t, d->drawable, DEGAT, d->area.x, d->area.y, d->area.width, d->area.height);
    if (bavard > 1)
      fprintf(stderr, "  %.1f damage %lx %dx%d+%d+%d\n", t, d->drawable, d->area.width,
              d->area.height, d->area.x, d->area.y);
  }
}

/* Reads the server's events until `jusqua` (monotonic ms). */
static void Pompe(double jusqua) {
  XFlush(dpy);
  for (;;) {
    while (XPending(dpy)) {
      XEvent ev;
      XNextEvent(dpy, &ev);
      Traite(&ev, Maintenant());
    }
    const double reste = jusqua - Maintenant();
    if (reste <= 0) return;
    struct pollfd p = {ConnectionNumber(dpy), POLLIN, 0};
    poll(&p, 1, (int)ceil(reste));
  }
}

/* A blinking caret (Qt repaints 8 x 16 around it) is not painting the
   window. */
static int Mince(const Evenement* e) {
  return e->l <= 10 && e->h <= 24;
}

/* The window of process `pid` mapped at or after `depuis`, if any. */
static Fenetre* FenetreDe(pid_t pid, double depuis) {
  for (int i = 0; i < nFenetres; ++i)
    if (fenetres[i].w && fenetres[i].carte && fenetres[i].pid == pid &&
        fenetres[i].tCarte >= depuis)
      return &fenetres[i];
  return NULL;
}

static double DernierDegat(Window w, double depuis) {
  double dernier = -1;
  for (size_t i = 0; i < nJournal; ++i)
    if (journal[i].w == w && journal[i].genre == DEGAT && journal[i].t >= depuis &&
        !Mince(&journal[i]))
      dernier = journal[i].t;
  return dernier;
}

/* Waits until the window has taken no damage for `calme` ms (at most until
   `limite`); returns the time of its last damage since `depuis`, or -1. */
static double AttendCalme(Window w, double depuis, double calme, double limite) {
  for (;;) {
    const double dernier = DernierDegat(w, depuis);
    const double base = dernier < 0 ? depuis : dernier;
    const double t = Maintenant();
    if (t >= limite) return dernier;
    if (dernier >= 0 && t - base >= calme) return dernier;
    Pompe(fmin(limite, base + calme + 1));
  }
}

/* Time when the window was fully painted, per the rules at the top. */
static double PeintTout(Window w, int l, int h, double depuis) {
  double depuisTaille = depuis;
  for (size_t i = 0; i < nJournal; ++i)
    if (journal[i].w == w && journal[i].genre == TAILLE && journal[i].t >= depuis)
      depuisTaille = journal[i].t;
  unsigned char* couvert = calloc((size_t)l * (size_t)h, 1);
  if (!couvert) abort();
  long reste = (long)l * h;
  double plein = -1, dernier = -1;
  for (size_t i = 0; i < nJournal; ++i) {
    const Evenement* e = &journal[i];
    if (e->w != w || e->genre != DEGAT || e->t < depuisTaille) continue;
    if (plein < 0) {
      for (int y = e->y; y < e->y + e->h && y < h; ++y)
        for (int x = e->x; x < e->x + e->l && x < l; ++x)
          if (x >= 0 && y >= 0 && !couvert[(size_t)y * l + x]) {
            couvert[(size_t)y * l + x] = 1;
            --reste;
          }
      if (reste == 0) plein = dernier = e->t;
    } else if (!Mince(e)) {
      dernier = e->t;
    }
  }
  free(couvert);
  return dernier;
}

static long Memoire(pid_t pid, const char* champ) {
  char chemin[64], ligne[256];
  snprintf(chemin, sizeof chemin, "/proc/%d/status", (int)pid);
  FILE* f = fopen(chemin, "r");
  if (!f) return -1;
  long kb = -1;
  while (fgets(ligne, sizeof ligne, f))
    if (strncmp(ligne, champ, strlen(champ)) == 0) kb = strtol(ligne + strlen(champ) + 1, NULL, 10);
  fclose(f);
  return kb;
}

static void Oublie(void) {
  nJournal = 0;
  for (int i = 0; i < nFenetres; ++i)
    if (fenetres[i].d) XDamageDestroy(dpy, fenetres[i].d);
  nFenetres = 0;
  XSync(dpy, False);
  while (XPending(dpy)) {
    XEvent ev;
    XNextEvent(dpy, &ev);
  }
}

static pid_t Lance(const char* programme, double* t0) {
  Oublie();
  *t0 = Maintenant();
  pid_t pid = fork();
  if (pid == 0) {
    execl(programme, programme, (char*)NULL);
    _exit(127);
  }
  return pid;
}

static void Arrete(pid_t pid) {
  kill(pid, SIGKILL);
  waitpid(pid, NULL, 0);
  Pompe(Maintenant() + 200);
}

/* Starts the program and waits until its main window is fully painted;
   returns the window (or NULL), the time and the peak RSS. */
static Fenetre* Demarre(const char* programme, pid_t* pid, double* duree, long* pic) {
  double t0;
  *pid = Lance(programme, &t0);
  Fenetre* f = NULL;
  const double limite = t0 + 15000;
  while (!f && Maintenant() < limite) {
    Pompe(Maintenant() + 5);
    f = FenetreDe(*pid, t0);
  }
  if (!f) return NULL;
  // Quiet for 700 ms, and at least 1.5 s after exec.
  AttendCalme(f->w, t0, 700, limite);
  Pompe(fmax(Maintenant(), t0 + 1500));
  const double peint = PeintTout(f->w, f->l, f->h, t0);
  *duree = peint < 0 ? -1 : peint - t0;
  *pic = Memoire(*pid, "VmHWM:");
  if (bavard)
    fprintf(stderr, "%s: %dx%d painted %.1f ms, peak %ld kB\n", programme, f->l, f->h, *duree,
            *pic);
  return f;
}

static void Touche(KeySym touche, int alt) {
  const KeyCode code = XKeysymToKeycode(dpy, touche);
  const KeyCode codeAlt = XKeysymToKeycode(dpy, XK_Alt_L);
  if (alt) XTestFakeKeyEvent(dpy, codeAlt, True, 0);
  XTestFakeKeyEvent(dpy, code, True, 0);
  XTestFakeKeyEvent(dpy, code, False, 0);
  if (alt) XTestFakeKeyEvent(dpy, codeAlt, False, 0);
  XFlush(dpy);
}

static void Tape(const char* texte) {
  for (const char* c = texte; *c; ++c) {
    char nom[2] = {*c, 0};
    Touche(XStringToKeysym(nom), 0);
  }
}

/* One answer; returns the times from Return to the painted verdict and to
   the painted next question (or only drives it when `mesure` is 0). */
static void Repond(Window w, int mesure, double* verdict, double* suite) {
  Tape("1");
  if (mesure) AttendCalme(w, Maintenant(), 150, Maintenant() + 2000);
  double t = Maintenant();
  Touche(XK_Return, 0);
  if (mesure) {
    const double v = AttendCalme(w, t, 250, t + 3000);
    *verdict = v < 0 ? -1 : v - t;
  } else {
    Pompe(t + 1);
  }
  t = Maintenant();
  Touche(XK_Return, 0);
  if (mesure) {
    const double s = AttendCalme(w, t, 250, t + 3000);
    *suite = s < 0 ? -1 : s - t;
  } else {
    Pompe(t + 1);
  }
}

typedef struct {
  double demarrage[256];
  double pic[256];
  int nDemarrage;
  double verdict[256];
  double suite[256];
  int nReponses;
  double avant[8], apres[8], ensuite[8];
  int nSessions;
} Mesures;

static int Compare(const void* a, const void* b) {
  const double x = *(const double*)a, y = *(const double*)b;
  return (x > y) - (x < y);
}

static double Mediane(const double* v, int n, double* min, double* max) {
  double tri[256];
  int m = 0;
  for (int i = 0; i < n; ++i)
    if (v[i] >= 0) tri[m++] = v[i];
  if (m == 0) {
    *min = *max = NAN;
    return NAN;
  }
  qsort(tri, (size_t)m, sizeof *tri, Compare);
  *min = tri[0];
  *max = tri[m - 1];
  return m % 2 ? tri[m / 2] : (tri[m / 2 - 1] + tri[m / 2]) / 2;
}

static void Session(const char* programme, int reponses, Mesures* m) {
  pid_t pid;
  double duree;
  long pic;
  if (!Demarre(programme, &pid, &duree, &pic)) {
    fprintf(stderr, "%s: no window\n", programme);
    Arrete(pid);
    return;
  }
  Tape("dupont");
  Touche(XK_Return, 0);
  Tape("marie");
  Touche(XK_Return, 0);
  Pompe(Maintenant() + 400);
  const double ouverture = Maintenant();
  Touche(XK_m, 1);
  Fenetre* exercice = NULL;
  while (!exercice && Maintenant() < ouverture + 10000) {
    Pompe(Maintenant() + 5);
    exercice = FenetreDe(pid, ouverture);
  }
  if (!exercice) {
    fprintf(stderr, "%s: the drill did not open\n", programme);
    Arrete(pid);
    return;
  }
  AttendCalme(exercice->w, ouverture, 500, ouverture + 10000);
  double v, s;
  for (int i = 0; i < 3; ++i) Repond(exercice->w, 1, &v, &s);  // warm-up
  for (int i = 0; i < 10 && m->nReponses < 256; ++i) {
    Repond(exercice->w, 1, &v, &s);
    m->verdict[m->nReponses] = v;
    m->suite[m->nReponses] = s;
    ++m->nReponses;
    if (bavard) fprintf(stderr, "%s: verdict %.1f ms, next %.1f ms\n", programme, v, s);
  }
  // Enough answers for every question picture to have been drawn once
  // (they are kept), so that what follows is the steady state.
  for (int i = 0; i < 200; ++i) Repond(exercice->w, 0, &v, &s);
  Pompe(Maintenant() + 1500);
  const long avant = Memoire(pid, "VmRSS:");
  for (int i = 0; i < reponses; ++i) {
    Repond(exercice->w, 0, &v, &s);
    if (i % 50 == 49) Pompe(Maintenant() + 20);
  }
  Pompe(Maintenant() + 1500);
  const long apres = Memoire(pid, "VmRSS:");
  for (int i = 0; i < reponses; ++i) {
    Repond(exercice->w, 0, &v, &s);
    if (i % 50 == 49) Pompe(Maintenant() + 20);
  }
  Pompe(Maintenant() + 1500);
  const long ensuite = Memoire(pid, "VmRSS:");
  if (m->nSessions < 8) {
    m->avant[m->nSessions] = (double)avant;
    m->apres[m->nSessions] = (double)apres;
    m->ensuite[m->nSessions] = (double)ensuite;
    ++m->nSessions;
  }
  if (bavard)
    fprintf(stderr, "%s: RSS %ld kB, after %d answers %ld kB, after %d more %ld kB\n", programme,
            avant, reponses, apres, reponses, ensuite);
  Arrete(pid);
}

static void Ligne(const char* quoi, const char* unite, const double* a, int na, const double* b,
                  int nb) {
  double amin, amax, bmin, bmax;
  const double ma = Mediane(a, na, &amin, &amax);
  const double mb = Mediane(b, nb, &bmin, &bmax);
  printf("%-30s %9.1f (%7.1f-%7.1f) %9.1f (%7.1f-%7.1f) %s  ratio %.2f\n", quoi, ma, amin, amax, mb,
         bmin, bmax, unite, ma / mb);
}

int main(int argc, char* argv[]) {
  int tours = 20, reponses = 1000, opt;
  while ((opt = getopt(argc, argv, "vn:r:")) != -1) {
    if (opt == 'v')
      ++bavard;
    else if (opt == 'n')
      tours = atoi(optarg);
    else if (opt == 'r')
      reponses = atoi(optarg);
  }
  if (argc - optind != 2 || tours < 1 || tours > 128) {
    fprintf(stderr, "usage: sonde [-v] [-n ROUNDS] [-r ANSWERS] PROGRAM FLOOR\n");
    return 2;
  }
  const char* programmes[2] = {argv[optind], argv[optind + 1]};
  dpy = XOpenDisplay(NULL);
  if (!dpy) {
    fprintf(stderr, "no X display\n");
    return 1;
  }
  int evt, err, maj, min;
  if (!XDamageQueryExtension(dpy, &baseDegat, &erreurDegat) ||
      !XTestQueryExtension(dpy, &evt, &err, &maj, &min)) {
    fprintf(stderr, "the X server lacks DAMAGE or XTEST\n");
    return 1;
  }
  XSetErrorHandler(IgnoreErreur);
  racine = DefaultRootWindow(dpy);
  XSelectInput(dpy, racine, SubstructureNotifyMask);

  static Mesures m[2];
  // Start-up, interleaved: each round starts both, the first one in turn.
  for (int tour = 0; tour < tours; ++tour) {
    for (int k = 0; k < 2; ++k) {
      const int p = (tour + k) % 2;
      pid_t pid;
      double duree;
      long pic;
      if (Demarre(programmes[p], &pid, &duree, &pic)) {
        m[p].demarrage[m[p].nDemarrage] = duree;
        m[p].pic[m[p].nDemarrage] = (double)pic / 1024.0;
        ++m[p].nDemarrage;
      }
      Arrete(pid);
    }
  }
  // Answers: two sessions each, interleaved.
  for (int s = 0; s < 4; ++s)
    Session(programmes[(s == 1 || s == 2) ? 1 : 0], reponses, &m[s == 1 || s == 2]);

  double croissance[2][8], suite[2][8];
  for (int p = 0; p < 2; ++p)
    for (int s = 0; s < m[p].nSessions; ++s) {
      croissance[p][s] = m[p].apres[s] - m[p].avant[s];
      suite[p][s] = m[p].ensuite[s] - m[p].apres[s];
    }

  printf("\n%d rounds; program: %s; floor: %s\n", tours, programmes[0], programmes[1]);
  printf("%-30s %9s %17s %9s %17s\n", "", "program", "(min-max)", "floor", "(min-max)");
  Ligne("exec -> painted main window", "ms", m[0].demarrage, m[0].nDemarrage, m[1].demarrage,
        m[1].nDemarrage);
  Ligne("peak RSS at start-up", "MB", m[0].pic, m[0].nDemarrage, m[1].pic, m[1].nDemarrage);
  Ligne("Return -> painted verdict", "ms", m[0].verdict, m[0].nReponses, m[1].verdict,
        m[1].nReponses);
  Ligne("Return -> painted next question", "ms", m[0].suite, m[0].nReponses, m[1].suite,
        m[1].nReponses);
  double a, b;
  printf(
      "%-30s %9.0f kB before, growth over %d answers: program %+.0f kB (median of %d), floor "
      "%+.0f kB\n",
      "RSS in the drill", Mediane(m[0].avant, m[0].nSessions, &a, &b), reponses,
      Mediane(croissance[0], m[0].nSessions, &a, &b), m[0].nSessions,
      Mediane(croissance[1], m[1].nSessions, &a, &b));
  printf("%-30s %9s growth over the next %d answers: program %+.0f kB, floor %+.0f kB\n", "", "",
         reponses, Mediane(suite[0], m[0].nSessions, &a, &b),
         Mediane(suite[1], m[1].nSessions, &a, &b));
  XCloseDisplay(dpy);
  return 0;
}
