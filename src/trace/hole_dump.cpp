#include "trace/hole_dump.h"

#include "trace/trace_format.h"

namespace zembrolt::trace {

namespace {

// Appends `"key":` after a comma unless the object has just been opened.
void key(std::string& out, std::string_view name) {
  if (out.back() != '{') out += ',';
  out += jsonString(name);
  out += ':';
}

std::string point(double x, double y) {
  return "[" + formatNumber(x) + "," + formatNumber(y) + "]";
}

std::string corners(const Bounds& b) {
  return "[" + point(b.minX, b.minY) + "," + point(b.maxX, b.maxY) + "]";
}

std::string picture(PictureId id) { return jsonString(picturePath(id)); }

std::string piece(const PiecePlace& p, PictureId boxPicture,
                  PictureId slopePicture) {
  std::string out = "{";
  key(out, "kind");
  out += p.missing ? "\"slope\"" : "\"box\"";
  key(out, "corners");
  out += corners(p.at);
  if (p.missing) {
    key(out, "missing");
    out += jsonString(p.missing);
  }
  key(out, "picture");
  out += picture(p.missing ? slopePicture : boxPicture);
  out += '}';
  return out;
}

std::string pieces(const CourseDesign& c) {
  std::string out = "[";
  for (const PieceGroup& g : c.groups) {
    for (const PiecePlace& p : g.pieces) {
      if (out.size() > 1) out += ',';
      out += piece(p, g.boxPicture, c.slopePicture);
    }
  }
  return out + "]";
}

std::string look(const EndlessHole& hole) {
  const CourseDesign& c = hole.design;
  std::string out = "{";
  key(out, "course");
  out += std::to_string(endlessLook(hole.number));
  key(out, "background");
  out += picture(c.background);
  key(out, "track");
  out += jsonString(c.track);
  return out + "}";
}

}  // namespace

std::string dumpEndlessHole(const EndlessHole& hole) {
  const CourseDesign& c = hole.design;
  std::string out = "{";
  key(out, "hole");
  out += std::to_string(hole.number);
  key(out, "candidate");
  out += std::to_string(hole.attempt);
  key(out, "look");
  out += look(hole);
  key(out, "tee");
  out += point(c.start.x, c.start.y);
  key(out, "gravity");
  out += formatNumber(c.gravity);
  key(out, "airFriction");
  out += formatNumber(c.airFriction);
  key(out, "groundFriction");
  out += formatNumber(c.groundFriction);
  key(out, "pieces");
  out += pieces(c);
  key(out, "holeRect");
  out += corners(c.hole);
  key(out, "par");
  out += std::to_string(hole.par);
  key(out, "proof");
  out += jsonString(hole.proof);
  return out + "}\n";
}

}  // namespace zembrolt::trace
