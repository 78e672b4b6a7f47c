/*
 * Builds the GLSL source of the renderer's programs, one function per shader stage, each returning
 * a fresh string. A stage is a shared prefix followed by its own body: 3D stages get the Frame
 * block with the bend, fog and light helpers, 2D stages only the version header, and the two blur
 * stages the Gaussian weights. The in and out names and types of a vertex and fragment pair must
 * agree, or the program does not link. Uniform names and attribute locations are a contract with
 * the passes that set them, so a rename here needs the same change there.
 */
#include "engine/render/gl/ShaderSources.h"

namespace tw::shaders {

namespace {

// GLSL ES wants #version ahead of everything else, so the raw string opens without a line break
// and this part goes first in each join. Fragment shaders have no default float precision, and
// their int default is lower than the vertex stage's; setting both to highp also keeps uniforms
// shared by the two stages, such as the Frame block, declared alike.
const char* const kVersion = R"(#version 300 es
precision highp float;
precision highp int;
)";

// Mirrors FrameUniforms (std140: only vec4 and mat4 members, so no padding surprises).
const char* const kFrame = R"(
layout(std140) uniform Frame {
  mat4 uView;
  mat4 uProj;
  vec4 uEye;         // xyz camera position, w seconds of game time (wrapped)
  vec4 uFog;         // rgb colour, a density (0: no fog)
  vec4 uAmbient;
  vec4 uSunDir;      // xyz towards the light, w intensity
  vec4 uSunColor;
  vec4 uBend;        // xy scene bend, z 1 / bend distance
  vec4 uSkyHorizon;
  vec4 uSkyZenith;
  vec4 uPointPos[4];    // xyz, w range
  vec4 uPointColor[4];  // rgb times intensity
  vec4 uCounts;         // x point lights in use
};

// x to whole powers by squaring: the software rasteriser turns pow() into a logarithm and an
// exponential for every pixel.
float pow4(float x) {
  x *= x;
  return x * x;
}
float pow14(float x) {
  float x2 = x * x;
  float x4 = x2 * x2;
  return x4 * x4 * x4 * x2;
}
float pow40(float x) {
  float x8 = pow4(x);
  x8 *= x8;
  float x32 = pow4(x8);
  return x32 * x8;
}
float pow120(float x) {
  float x8 = pow4(x);
  x8 *= x8;
  float x16 = x8 * x8;
  float x32 = x16 * x16;
  return x32 * x32 * x32 * x16 * x8;
}

// The world bend: a point slides across the view by the square of its depth ahead.
vec4 bentClip(vec3 world, vec2 bend) {
  vec4 v = uView * vec4(world, 1.0);
  float d = max(v.z, 0.0) * uBend.z;
  v.xy += bend * (d * d);
  return uProj * v;
}

vec3 fogged(vec3 color, vec3 world) {
  float d = length(world - uEye.xyz) * uFog.a;
  return mix(uFog.rgb, color, exp(-d * d));
}

vec3 litColor(vec3 base, vec3 n, vec3 world) {
  float sun = max(dot(n, uSunDir.xyz), 0.0) * uSunDir.w;
  // Sky light from above, a little less from the water below.
  vec3 light = uAmbient.rgb * (0.8 + 0.2 * n.y) + uSunColor.rgb * sun;
  int count = int(uCounts.x);
  for (int i = 0; i < 4; ++i) {
    if (i >= count) break;
    vec3 to = uPointPos[i].xyz - world;
    float dist = length(to);
    float fall = clamp(1.0 - dist / uPointPos[i].w, 0.0, 1.0);
    light += uPointColor[i].rgb * (fall * fall) * max(dot(n, to / max(dist, 1e-4)), 0.0);
  }
  return base * light;
}
)";

// Appended piece by piece: GCC 12 misreads a chain of operator+ on strings as out of bounds.
std::string joined(std::initializer_list<std::string_view> parts) {
  // The parts run on with nothing put between them, so a part that ends in a preprocessor line
  // must bring its own line break.
  std::string out;
  for (std::string_view p : parts) out += p;
  return out;
}
// The helpers in the prefix split the work: bentClip() moves only the clip position, while
// fogged() and litColor() take the unbent world position, so bending the view never changes a
// point's light or fog. With a bend distance of 100, uBend.z is 0.01: a point 50 ahead shifts by
// 0.25 of the bend, one 100 ahead by all of it, and one behind the camera not at all.
std::string stage3d(const char* body) {
  // In litColor() a lamp fades by the square of what is left of its range: with range 10, a point
  // 5 away gets 0.5 * 0.5 = 0.25 of the colour, and from 10 on nothing. The loop has a fixed bound
  // of 4, the size of the arrays, and stops early at uCounts.x.
  return joined({kVersion, kFrame, body});
}
std::string stage2d(const char* body) {
  return joined({kVersion, body});
}

// The glow's blur across (in the cut) and down (in the composite, without the far pair): a
// nine-tap Gaussian folded into five bilinear taps, the middle one and a near and a far pair,
// each as offset in texels and weight.
const char* const kFoldedGaussian = R"(
const float kGaussMiddle = 0.2270270;
const vec2 kGaussNear = vec2(1.3846154, 0.3162162);
const vec2 kGaussFar = vec2(3.2307692, 0.0702703);
)";
// The cut and the composite share these weights so that the two halves of the blur match. The full
// set adds up to 1 (0.227 + 2 * 0.316 + 2 * 0.070) and keeps the brightness; the composite leaves
// out the far pair, whose absence brings the sum to 0.859, and therefore divides by that sum.
std::string blurStage(const char* body) {
  return joined({kVersion, kFoldedGaussian, body});
}

}  // namespace

// Serves both mesh fragment shaders: the untextured one does not declare vUv, and an output that
// the next stage leaves out is allowed. The model matrix arrives as four columns at locations 4 to
// 7. Each instance brings its own bend in iExtra.xy, where water, particles and trails take the
// frame's uBend.xy.
std::string meshVertex() {
  // The cofactor normal under a scale of (2, 1, 1): a normal along (1, 1, 0) becomes (1, 2, 0),
  // the same direction as the inverse transpose's (0.5, 1, 0), without a division. Emission is
  // added to the light, not to the colour, so a mesh with emission 1 shows its own colour in full
  // darkness, and a black one stays black.
  return stage3d(R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec4 iColor;
layout(location = 9) in vec4 iUv;     // xy scale, zw offset
layout(location = 10) in vec4 iExtra; // xy bend, z emission
out vec3 vLight;  // what the sun, the sky and the lamps give this vertex, emission included
out vec4 vColor;
out vec2 vUv;
out vec3 vFogRay;  // from the eye, times the fog density: linear across a facet, unlike the fog
void main() {
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  mat3 m = mat3(model);
  // The cofactor matrix is the inverse transpose up to scale: right under non-uniform scale,
  // and the determinant's sign keeps mirrored objects facing out.
  vec3 n = cross(m[1], m[2]) * aNormal.x + cross(m[2], m[0]) * aNormal.y +
           cross(m[0], m[1]) * aNormal.z;
  n = normalize(n * sign(dot(m[0], cross(m[1], m[2]))));
  // Thin parts (sails, leaves, flags) are seen from both sides: light the side facing us. A
  // face is flat, so every one of its vertices sees the eye on the same side.
  if (dot(n, uEye.xyz - world.xyz) < 0.0) n = -n;
  // Lit per vertex: a face's three vertices share its normal, so the sun and the sky give the
  // same light as per pixel, and the software renderer shades each pixel far cheaper.
  vLight = litColor(vec3(1.0), n, world.xyz) + vec3(iExtra.z);
  vColor = aColor * iColor;
  vUv = aUv * iUv.xy + iUv.zw;
  vFogRay = (world.xyz - uEye.xyz) * uFog.a;
  gl_Position = bentClip(world.xyz, iExtra.xy);
}
)");
}

// Fog is worked out from the interpolated ray: its squared length is the squared distance times
// the squared density, so no square root is needed. At density 0.01 and 100 units away the ray has
// length 1 and exp(-1) leaves 37% of the mesh's colour; at density 0 the factor is 1 and the fog
// colour drops out. Alpha is not fogged, so blending stays as the colours set it.
std::string meshFragment(bool textured) {
  return stage3d(textured ? R"(
uniform sampler2D uTexture;
in vec3 vLight;
in vec4 vColor;
in vec2 vUv;
in vec3 vFogRay;
out vec4 fragColor;
void main() {
  vec4 base = vColor * texture(uTexture, vUv);
  fragColor = vec4(mix(uFog.rgb, base.rgb * vLight, exp(-dot(vFogRay, vFogRay))), base.a);
}
)"
                          : R"(
in vec3 vLight;
in vec4 vColor;
in vec3 vFogRay;
out vec4 fragColor;
void main() {
  fragColor = vec4(mix(uFog.rgb, vColor.rgb * vLight, exp(-dot(vFogRay, vFogRay))), vColor.a);
}
)");
}

// Takes its points from uCorner by gl_VertexID, so the draw needs no vertex buffer and may cover
// up to two triangles. With z equal to w each point lands at depth 1, behind whatever is nearer.
// uInvViewProj has to be the inverse of this frame's projection times view, or the sky slides
// against the scene.
std::string skyVertex() {
  // vDir is left unnormalised on purpose: the points lie on one plane and w is 1, so the plain
  // vector interpolates exactly, and the fragment stage normalises it for each pixel.
  return stage3d(R"(
uniform mat4 uInvViewProj;
uniform vec2 uCorner[6];  // the piece of the screen, as triangles, on the far plane
out vec3 vDir;
void main() {
  vec2 p = uCorner[gl_VertexID];
  vec4 far = uInvViewProj * vec4(p, 1.0, 1.0);
  vDir = far.xyz / far.w - uEye.xyz;
  gl_Position = vec4(p, 1.0, 1.0);
}
)");
}

// The two flags become #defines, giving four variants in which the unused parts are gone before
// compilation instead of being tested at every pixel. Without NIGHT the moon direction and uNight
// have no effect; without BACKDROP neither do the water uniforms or uHasSky, and the dome is drawn
// regardless. The defines sit after the version header, which must stay first, and before the code
// that tests them.
std::string skyFragment(bool night, bool backdrop) {
  // The backdrop follows the view ray down to the water plane: from 10 above it, with d.y at -0.5,
  // the hit is 10 / 0.5 = 20 along the ray. There the normal is straight up, so 1 + d.y is one
  // minus the cosine that the mirror term needs. The order in main() matters: sun, moon and stars
  // are added first, then the fog veils them near the horizon, and the water covers the result
  // last, reaching half strength at d.y = -0.015.
  return joined({kVersion, night ? "#define NIGHT 1\n" : "#define NIGHT 0\n",
                 backdrop ? "#define BACKDROP 1\n" : "#define BACKDROP 0\n", kFrame, R"(
uniform vec3 uSunDirection;
uniform vec3 uMoonDirection;
uniform vec3 uSunTint;
uniform float uNight;
uniform float uHasSky;
uniform vec4 uWater;  // xyz the water's colour, w 1 with a water surface
uniform float uWaterLevel;
uniform vec4 uUncovered;  // w 1: show the dome below the horizon in this colour (a check)
in vec3 vDir;
out vec4 fragColor;

#if NIGHT
float hash(vec3 p) {
  p = fract(p * 0.3183099 + vec3(0.71, 0.113, 0.419));
  p *= 17.0;
  return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}
#endif

#if BACKDROP
// Where the view meets the water but nothing was drawn (in front of the near plane, or past
// the grid's skirt) the water's own colour shows, lit and fogged as the surface would be.
// From under the surface everything is the water's depth colour.
bool waterBackdrop(vec3 d, out vec3 col) {
  if (uWater.w == 0.0) return false;
  float above = uEye.y - uWaterLevel;
  if (above <= 0.0) {
    col = fogged(uWater.rgb * 0.45, uEye.xyz);
    return true;
  }
  if (d.y >= 0.0) return false;
  vec3 p = uEye.xyz + d * (above / -d.y);
  vec3 n = vec3(0.0, 1.0, 0.0);
  vec3 c = litColor(uWater.rgb, n, p);
  c = mix(c, uSkyHorizon.rgb, pow4(1.0 + d.y) * 0.55);
  col = fogged(c, p);
  return true;
}
#endif

void main() {
  vec3 d = normalize(vDir);
#if BACKDROP
  vec3 backdrop;
  bool water = waterBackdrop(d, backdrop);
  // From under the surface, or without a sky to fade into, the water stands alone.
  if (water && (uHasSky == 0.0 || uEye.y <= uWaterLevel)) {
    fragColor = vec4(backdrop, 1.0);
    return;
  }
  if (uHasSky == 0.0) discard;
#else
  const bool water = false;
  vec3 backdrop = vec3(0.0);
#endif
  float e = d.y;
  // Below the horizon the dome is only a fallback: what shows there is a view that met
  // nothing, as a bare clear would be.
  if (!water && e < 0.0 && uUncovered.w > 0.0) {
    fragColor = vec4(uUncovered.rgb, 1.0);
    return;
  }
  vec3 col = mix(uSkyHorizon.rgb, uSkyZenith.rgb, sqrt(clamp(e, 0.0, 1.0)));

  float sunUp = smoothstep(-0.12, 0.04, uSunDirection.y);
  float s = max(dot(d, uSunDirection), 0.0);
  col += uSunTint * (smoothstep(0.9994, 0.9997, s) * 3.0 + pow14(s) * 0.35) * sunUp;

#if NIGHT
  float m = dot(d, uMoonDirection);
  float moonUp = smoothstep(-0.05, 0.08, uMoonDirection.y) * uNight;
  col = mix(col, vec3(0.92, 0.93, 0.86), smoothstep(0.99955, 0.9998, m) * moonUp);
  col += vec3(0.45, 0.55, 0.8) * pow40(max(m, 0.0)) * 0.25 * moonUp;

  // Stars: a sparse lattice of points on the dome, twinkling slowly.
  vec3 g = d * 170.0;
  vec3 cell = floor(g);
  float h = hash(cell);
  if (h > 0.985) {
    float r = length(fract(g) - 0.5);
    float twinkle = 0.65 + 0.35 * sin(uEye.w * 2.0 + h * 90.0);
    col += vec3(smoothstep(0.3, 0.0, r) * twinkle) * uNight * smoothstep(0.02, 0.2, e);
  }
#endif

  // With fog on, the sky meets the fog colour at the horizon: no seam behind distant things.
  if (uFog.a > 0.0) col = mix(col, uFog.rgb, 1.0 - smoothstep(0.0, 0.3, max(e, 0.0)));
  // Right at the horizon (past the water's far skirt) the sky's own colour carries on, so the
  // backdrop never draws a line there.
  if (water) col = mix(col, backdrop, smoothstep(0.0, 0.03, -e));
  fragColor = vec4(col, 1.0);
}
)"});
}

// The flat outputs take their value from a triangle's last vertex, so only there do aNext and
// aLast have to hold the facet's real corners; what the other two vertices compute for them is
// dropped. The index order and these attributes must therefore be changed together. Skirt vertices
// have no waves and are pushed outward by uSkirt, so they must not sit at the origin, where the
// direction has no length.
std::string waterVertex() {
  // A wave 8 long is whole on cells of 4 (8 / 4 - 1 = 1), keeps 0.6 on cells of 5 and is gone on
  // cells of 8. Height maps to t with 0 at a trough of -uCrestHeight, 0.5 at rest and 1 at the
  // crest; the crest colour starts at t = 0.8, which is 0.6 of the crest height, and covers at
  // most 60%. A facet without area gets an upright normal instead of a division by zero.
  return stage3d(R"(
// A vertex: its own grid point and, where it is the last (provoking) corner of a facet, the
// facet's two others, each as xy offset from the origin, z cell size, w 1 on the skirt. The
// facet is lit here, once, instead of every pixel finding its slope and lighting it again.
layout(location = 0) in vec4 aGrid;
layout(location = 1) in vec4 aNext;
layout(location = 2) in vec4 aLast;
uniform vec2 uOrigin;
uniform float uSkirt;
uniform float uLevel;
uniform float uFineCell;
uniform vec2 uWaveK[4];
uniform float uWavePhase[4];
uniform float uWaveAmp[4];
uniform vec3 uDeep;
uniform vec3 uShallow;
uniform vec3 uCrestColor;
uniform float uCrestHeight;
out vec3 vWorld;
out vec3 vBase;        // the water's colour at this height, smooth from crest to trough
flat out vec3 vLit;    // the facet's light: shown colour = base * vLit + vGloss, before fog
flat out vec3 vGloss;  // the sky it mirrors and the sun's highlight
out vec3 vFogRay;  // from the eye, times the fog density: linear across a facet, unlike the fog
out float vAbove;  // how far the eye is above this point

// A grid vertex's offset from the origin, with the wave height in y.
vec3 surface(vec4 g) {
  vec2 local = g.xy;
  float h = 0.0;
  if (g.w == 0.0) {
    // The fine cells keep every wave whole; on wider ones a wave fades out as it shrinks
    // from two cells per wavelength toward one, where it would only alias.
    float cell = g.z <= uFineCell * 1.001 ? 0.0 : g.z;
    for (int i = 0; i < 4; ++i) {
      float keep = 1.0;
      if (cell > 0.0) keep = clamp(6.2831853 / length(uWaveK[i]) / cell - 1.0, 0.0, 1.0);
      h += keep * uWaveAmp[i] * sin(dot(uWaveK[i], local) + uWavePhase[i]);
    }
  } else {
    local += normalize(local) * uSkirt;
  }
  return vec3(local.x, h, local.y);
}

void main() {
  vec3 p = surface(aGrid);
  vWorld = vec3(uOrigin.x + p.x, uLevel + p.y, uOrigin.y + p.z);
  gl_Position = bentClip(vWorld, uBend.xy);
  vAbove = uEye.y - vWorld.y;

  // The facet's normal from its corners, in offsets from the origin so far grids keep precision.
  vec3 n = cross(surface(aLast) - p, surface(aNext) - p);
  n = length(n) > 0.0 ? normalize(n) : vec3(0.0, 1.0, 0.0);
  if (n.y < 0.0) n = -n;
  vec3 v = normalize(uEye.xyz - vWorld);
  float t = clamp(p.y / max(uCrestHeight, 1e-3) * 0.5 + 0.5, 0.0, 1.0);
  vBase = mix(mix(uDeep, uShallow, t), uCrestColor, smoothstep(0.8, 1.0, t) * 0.6);
  float fresnel = pow4(1.0 - max(dot(n, v), 0.0)) * 0.55;
  vLit = litColor(vec3(1.0), n, vWorld) * (1.0 - fresnel);
  vec3 hv = normalize(v + uSunDir.xyz);
  vGloss = uSkyHorizon.rgb * fresnel +
           uSunColor.rgb * uSunDir.w * pow120(max(dot(n, hv), 0.0)) * 0.8;
  vFogRay = (vWorld - uEye.xyz) * uFog.a;
}
)");
}

// The view from below matches the sky pass only while uWater.rgb there is the midpoint of uDeep
// and uShallow, as both then scale it by 0.45. Calling fogged() with the eye's own position gives
// distance 0, so that colour comes back without fog. From above, the smooth base colour is
// multiplied by the facet's flat light, which gives the faceted look while the height tint still
// runs across the edges.
std::string waterFragment() {
  return stage3d(R"(
uniform vec3 uDeep;
uniform vec3 uShallow;
in vec3 vBase;
flat in vec3 vLit;
flat in vec3 vGloss;
in vec3 vFogRay;
in float vAbove;
out vec4 fragColor;
void main() {
  // From below, the surface is the water's depth colour, the same the sky pass paints there.
  if (vAbove < 0.0) {
    fragColor = vec4(fogged(mix(uDeep, uShallow, 0.5) * 0.45, uEye.xyz), 1.0);
    return;
  }
  fragColor = vec4(mix(uFog.rgb, vBase * vLit + vGloss, exp(-dot(vFogRay, vFogRay))), 1.0);
}
)");
}

// Spreads each particle into a square along uRight and uUp. The corners run from -1 to 1 and are
// halved, so iPosSize.w is the full width: size 2 reaches 1 to each side, provided both axes have
// unit length.
std::string particleVertex() {
  return stage3d(R"(
layout(location = 0) in vec2 aCorner;    // -1..1
layout(location = 1) in vec4 iPosSize;
layout(location = 2) in vec4 iColor;
uniform vec3 uRight;
uniform vec3 uUp;
out vec4 vColor;
out vec2 vCorner;
out vec3 vFogRay;
void main() {
  vec3 world = iPosSize.xyz + (uRight * aCorner.x + uUp * aCorner.y) * (0.5 * iPosSize.w);
  vColor = iColor;
  vCorner = aCorner;
  vFogRay = (world - uEye.xyz) * uFog.a;
  gl_Position = bentClip(world, uBend.xy);
}
)");
}

// The sprite is solid out to 0.45 of its radius and fades to nothing at 1, so the square's
// corners, at 1.41, never show. Alpha up to 0.004, about one step in 255, is discarded because
// blending it would hardly change the picture. Particles are fogged but not lit.
std::string particleFragment() {
  return stage3d(R"(
in vec4 vColor;
in vec2 vCorner;
in vec3 vFogRay;
out vec4 fragColor;
void main() {
  // Soft round sprites without a texture: spray, smoke, sparks.
  float a = vColor.a * (1.0 - smoothstep(0.45, 1.0, length(vCorner)));
  if (a <= 0.004) discard;
  fragColor = vec4(mix(uFog.rgb, vColor.rgb, exp(-dot(vFogRay, vFogRay))), a);
}
)");
}

// Trail points arrive in world space, so there is no model matrix. The unbent position is passed
// on for the fog.
std::string trailVertex() {
  return stage3d(R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
out vec4 vColor;
out vec3 vWorld;
void main() {
  vWorld = aPosition;
  vColor = aColor;
  gl_Position = bentClip(aPosition, uBend.xy);
}
)");
}

// The fog is computed from the position at each pixel, so a long trail segment fades correctly
// along its length and not only at its ends.
std::string trailFragment() {
  return stage3d(R"(
in vec4 vColor;
in vec3 vWorld;
out vec4 fragColor;
void main() { fragColor = vec4(fogged(vColor.rgb, vWorld), vColor.a); }
)");
}

// Turns pixels into clip space and flips y, since GL's points up: in an 800x600 window (0, 0) goes
// to (-1, 1), (400, 300) to the centre and (800, 600) to (1, -1). uWindow must be in the same
// units as aPosition and not zero.
std::string uiVertex() {
  return stage2d(R"(
layout(location = 0) in vec2 aPosition;  // window pixels, top-left origin
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uWindow;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition.x / uWindow.x * 2.0 - 1.0, 1.0 - aPosition.y / uWindow.y * 2.0,
                     0.0, 1.0);
}
)");
}

std::string uiFragment() {
  return stage2d(R"(
uniform sampler2D uTexture;
uniform bool uCoverage;  // a one-channel texture: its red is the alpha of white
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
  vec4 t = texture(uTexture, vUv);
  fragColor = (uCoverage ? vec4(1.0, 1.0, 1.0, t.r) : t) * vColor;
}
)");
}

// One oversized triangle covers the screen: its corners (-1, -1), (3, -1) and (-1, 3) get UVs (0,
// 0), (2, 0) and (0, 2), so the visible part runs from 0 to 1. It must be drawn with exactly three
// vertices, as PostPass::fullscreen() does.
std::string fullscreenVertex() {
  return stage2d(R"(
out vec2 vUv;
void main() {
  vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vUv = p * 0.5 + 0.5;
  gl_Position = vec4(p, 0.0, 1.0);
}
)");
}

// bright() scales the colour so that its strongest channel becomes the share over the threshold,
// which keeps the hue: with threshold 0.8 and a peak of 0.9 the share is 0.1 / 0.2 = 0.5, and the
// peak comes out at 0.5. The averaging relies on the scene texture's linear filter, since each of
// the four taps sits between four texels.
std::string bloomFragment() {
  return blurStage(R"(
uniform sampler2D uScene;
uniform vec2 uTexel;      // one scene texel
uniform float uThreshold;
in vec2 vUv;
out vec4 fragColor;

// What of the 4x4 block of scene texels around p is over the threshold: four bilinear taps
// average the block.
vec3 bright(vec2 p) {
  vec3 c = (texture(uScene, p + uTexel * vec2(-1.0, -1.0)).rgb +
            texture(uScene, p + uTexel * vec2(1.0, -1.0)).rgb +
            texture(uScene, p + uTexel * vec2(-1.0, 1.0)).rgb +
            texture(uScene, p + uTexel * vec2(1.0, 1.0)).rgb) * 0.25;
  float peak = max(c.r, max(c.g, c.b));
  float over = max(peak - uThreshold, 0.0) / max(1.0 - uThreshold, 1e-3);
  return c * (over / max(peak, 1e-3));
}

void main() {
  // Cut and blurred across in one pass (a pass of its own would make the software rasteriser
  // finish and start again), in taps a quarter-size texel apart.
  vec2 step = vec2(uTexel.x * 4.0, 0.0);
  vec3 c = bright(vUv) * kGaussMiddle;
  c += (bright(vUv + step * kGaussNear.x) + bright(vUv - step * kGaussNear.x)) * kGaussNear.y;
  c += (bright(vUv + step * kGaussFar.x) + bright(vUv - step * kGaussFar.x)) * kGaussFar.y;
  fragColor = vec4(c, 1.0);
}
)");
}

// The order of the steps shapes the picture: edges are smoothed before the glow is added, exposure
// and filter scale the sum, contrast turns around 0.5, then saturation and the darkened corners
// follow, and only the end is clamped. Reading the scene by gl_FragCoord needs the viewport to
// start at 0 and have the scene's size, as PostPass::finish() sets it.
std::string compositeFragment() {
  // Smoothing skips pixels with little contrast: with a brightest luma of 0.8 the range must reach
  // 0.1, and in dark areas at least 0.0312. The corner distance r is scaled to 1 at the corners,
  // so uVignette = 0.5 halves them, while everything within r = 0.45 is untouched.
  return blurStage(R"(
uniform sampler2D uScene;
uniform sampler2D uBloom;
uniform float uBloomIntensity;
uniform float uExposure;
uniform float uContrast;
uniform float uSaturation;
uniform vec3 uFilter;
uniform float uVignette;
uniform vec2 uTexel;       // one scene texel
uniform vec2 uBloomTexel;  // one texel of the glow, blurred across only
uniform float uSmooth;     // 1: smooth the edges
in vec2 vUv;
out vec4 fragColor;

float lumaOf(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }

// Edge smoothing from the picture: the luma of the four diagonal neighbours gives the edge's
// direction, and the pixel is blended with samples along it, unless that overshoots the local
// range (a detail, not an edge).
// The pixel and its diagonal neighbours sit on whole texels (the scene is the window's size):
// read straight, without filtering.
vec3 texelAt(ivec2 p) {
  return texelFetch(uScene, clamp(p, ivec2(0), textureSize(uScene, 0) - 1), 0).rgb;
}

vec3 smoothed() {
  ivec2 p = ivec2(gl_FragCoord.xy);
  vec3 m = texelAt(p);
  float lNW = lumaOf(texelAt(p + ivec2(-1, -1)));
  float lNE = lumaOf(texelAt(p + ivec2(1, -1)));
  float lSW = lumaOf(texelAt(p + ivec2(-1, 1)));
  float lSE = lumaOf(texelAt(p + ivec2(1, 1)));
  float lM = lumaOf(m);
  float lMin = min(lM, min(min(lNW, lNE), min(lSW, lSE)));
  float lMax = max(lM, max(max(lNW, lNE), max(lSW, lSE)));
  if (lMax - lMin < max(0.0312, lMax * 0.125)) return m;
  vec2 dir = vec2(-((lNW + lNE) - (lSW + lSE)), (lNW + lSW) - (lNE + lSE));
  float reduce = max((lNW + lNE + lSW + lSE) * 0.03125, 1.0 / 128.0);
  float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
  dir = clamp(dir * scale, vec2(-8.0), vec2(8.0)) * uTexel;
  vec3 a = 0.5 * (texture(uScene, vUv - dir * (1.0 / 6.0)).rgb +
                  texture(uScene, vUv + dir * (1.0 / 6.0)).rgb);
  vec3 b = a * 0.5 + 0.25 * (texture(uScene, vUv - dir * 0.5).rgb +
                             texture(uScene, vUv + dir * 0.5).rgb);
  float lB = lumaOf(b);
  return (lB < lMin || lB > lMax) ? a : b;
}

// The glow blurred down the picture here, by the middle and the near pair of the folded
// Gaussian it was blurred across by, renormalised: three taps a pixel cost less than another
// pass, and the far pair (a seventh of the weight, two taps of every pixel on the screen) makes
// no difference one can see on a glow already blurred across.
vec3 glow() {
  vec2 s = vec2(0.0, uBloomTexel.y * kGaussNear.x);
  vec3 b = texture(uBloom, vUv).rgb * kGaussMiddle +
           (texture(uBloom, vUv + s).rgb + texture(uBloom, vUv - s).rgb) * kGaussNear.y;
  return b * (1.0 / (kGaussMiddle + 2.0 * kGaussNear.y));
}

void main() {
  vec3 scene = uSmooth > 0.0 ? smoothed() : texelAt(ivec2(gl_FragCoord.xy));
  vec3 c = scene + glow() * uBloomIntensity;
  c *= uExposure * uFilter;
  c = (c - 0.5) * uContrast + 0.5;
  float luma = dot(c, vec3(0.2126, 0.7152, 0.0722));
  c = mix(vec3(luma), c, uSaturation);
  float r = length(vUv - 0.5) * 1.41421;
  c *= 1.0 - uVignette * smoothstep(0.45, 1.0, r);
  fragColor = vec4(clamp(c, 0.0, 1.0), 1.0);
}
)");
}

}  // namespace tw::shaders
