{ "queue": 3000, "blend": "Alpha", "depthWrite": false, "floats": { "_DtoN": 0, "_SnowCover": 0 } }

#fragment
uniform sampler2D _CusLightMap;
uniform sampler2D _CusNightLightMap;
uniform float _DtoN;
uniform float _SnowCover;

const vec3 GLASS = vec3(0.125, 0.188, 0.31);
const vec3 LAMP = vec3(1.0, 0.82, 0.4);

void main() {
  // The lightmaps span the city: 32 units by 16 about the origin. Their alpha is the snow.
  // What lies far behind reads their top edge, which no lamp reaches.
  vec2 place = clamp(vPosition.xy / vec2(32.0, 16.0) + 0.5 + step(5.0, vPosition.z), 0.02, 0.98);
  vec4 light = mix(texture(_CusLightMap, place), texture(_CusNightLightMap, place), _DtoN);

  vec2 uv = clamp(vUv, 0.005, 0.995);
  vec4 color = texture(_MainTex, uv);
  float underOpenSky = 1.0 - texture(_MainTex, min(uv + vec2(0.0, 0.05), 0.995)).a;
  vec3 lit = mix(color.rgb, vec3(1.0), light.a * max(underOpenSky, _SnowCover)) * light.rgb;
  float window = 1.0 - smoothstep(0.05, 0.2, distance(color.rgb, GLASS));
  oColor = vec4(mix(lit, LAMP, window * step(0.99, color.a) * clamp(2.0 - 2.0 * light.b, 0.0, 1.0)), color.a);
}
